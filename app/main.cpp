// Belote & Coinche. The App wires the layers together; see App.h.
#include "app/App.h"

int main(int argc, char** argv) {
    app::App game;
    return game.Run(argc, argv);
}
