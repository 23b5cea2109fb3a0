// A program that ends in the way its first argument names, for check-runner.
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include <windows.h>

int main(int argc, char** argv) {
    const std::string_view way = argc > 1 ? argv[1] : "";
    std::puts("started");
    std::fflush(stdout);
    if (way == "fail") return 256;  // which is 0 in the host's eight bits
    if (way == "crash") *static_cast<volatile int*>(VirtualAlloc(nullptr, 1, MEM_RESERVE, PAGE_NOACCESS)) = 1;
    if (way == "throw") throw std::runtime_error("Nobody catches this.");
    if (way == "hang") Sleep(INFINITE);
    return 0;
}
