#pragma once
// The words of one language as the word pictures use them: looked up in that language's texts, drawn in
// its script and direction, and laid over an SVG body in boxes they are fitted into.
#include <string>
#include <vector>

#include "tools/art/LanguageArtPainter.h"
#include "tools/art/LocalizedTexts.h"
#include "tools/art/Surface.h"
#include "tools/art/WordPainter.h"

namespace art {

// A word painted after the SVG body, fitted into its box.
struct WordBox {
    WordRequest word;
    double x, y, width, height;
};

class WordLayout {
public:
    explicit WordLayout(const LanguageArtJob& job)
        : job(job), texts(job.localizationFolder, job.languageFolder), arabic(job.languageFolder == "Arabic") {}

    WordRequest Word(const std::string& key, const std::string& english, WordStyle style, int size,
                     bool serif = false) const {
        return {texts.Get(key, english), style, size, arabic, serif};
    }

    // An SVG body (cards are referenced relative to Art/) with words laid over it.
    Surface Compose(int width, int height, const std::string& body, const std::vector<WordBox>& words) const;

    const LanguageArtJob& job;
    LocalizedTexts texts;
    bool arabic;
};

}  // namespace art
