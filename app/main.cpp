// Entry point of the game. For now it only answers --version and --help; the window and the
// headless runner are added on top of the platform layer.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("escape %s\n", GAME_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: escape [--version] [--help]\n");
            return 0;
        }
        std::fprintf(stderr, "escape: unknown argument '%s' (try --help)\n", argv[i]);
        return 2;
    }
    std::printf("escape %s: the game window is not built yet.\n", GAME_VERSION);
    return 0;
}
