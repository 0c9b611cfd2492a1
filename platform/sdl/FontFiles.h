#pragma once
// The game's four faces, each read from the resources once and opened from memory at every size it is
// drawn or measured at. From a file FreeType seeks and reads for every table and glyph it loads; a
// face is 200 to 400 KB, and all four are kept for the whole run anyway.
typedef struct _TTF_Font TTF_Font;

namespace platform {

enum class FontFace { Regular, Bold, Arabic, ArabicBold };

// Its resource path, without the extension ("Fonts/DejaVuSans").
const char* FontResourcePath(FontFace face);

// The face at that size, for the caller to close; null (with SDL's error set) when its file is missing
// or unreadable. Main thread only.
TTF_Font* OpenFontFace(FontFace face, int pixelSize);

}  // namespace platform
