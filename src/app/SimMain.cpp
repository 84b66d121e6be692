#include <cstdio>

int main() {
    std::printf("ringward-sim %s\n", RW_VERSION);
    return 0;
}
