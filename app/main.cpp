#include <cstdio>

int main() {
    std::puts("Smash Zorlins");
    return 0;
}
