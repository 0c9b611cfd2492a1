// The reference start: what any SDL2 game pays before its first frame. A window and renderer as the
// game asks for them, one font opened, one line of text drawn, one frame shown.
// Usage: bare_sdl_start FONT.ttf
#include <SDL.h>
#include <SDL_ttf.h>

int main(int argc, char** argv) {
    if (argc < 2 || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    TTF_Font* font = TTF_OpenFont(argv[1], 40);
    if (!font) return 1;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Belote & Coinche", {255, 255, 255, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 12, 93, 50, 255);
    SDL_RenderClear(renderer);
    if (text) {
        const SDL_Rect at{100, 100, line->w, line->h};
        SDL_RenderCopy(renderer, text, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
    SDL_Log("First frame drawn");
    if (text) SDL_DestroyTexture(text);
    if (line) SDL_FreeSurface(line);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
