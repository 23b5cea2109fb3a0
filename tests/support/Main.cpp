/*
 * Looks for a role first, so a child process playing one runs no tests.
 */
#define DOCTEST_CONFIG_IMPLEMENT
#include <support/ChildProcess.h>

#include <doctest/doctest.h>

int main(int argc, char** argv) {
    if (const auto exitCode = kova::test::Role::playIfAsked()) return *exitCode;
    return doctest::Context(argc, argv).run();
}
