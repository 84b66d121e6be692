#include <cstdio>

int main() {
    std::printf("ringward %s\n", RW_VERSION);
    return 0;
}
