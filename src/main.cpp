// Zorbel: command line, start-up and main loop.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: zorbel [--help]\n");
            return 0;
        }
    }
    std::printf("zorbel: the game window is not built yet\n");
    return 0;
}
