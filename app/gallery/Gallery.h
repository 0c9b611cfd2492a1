#pragma once
// The art gallery: every sprite table of the game laid out on PNG sheets, rendered headless with
// SDL2_image (no window), so anyone can look at the whole art set at once.
#include <string>

// Writes outputFile (the overview: the hand of each card design at its size in a 1280 x 720 window, on
// each table cloth) and beside it one sheet per sprite table, "<stem>_<table>.png". Returns 0 when every
// picture loaded, 1 when any is missing (each one is logged by name).
int RunGallery(const std::string& outputFile);
