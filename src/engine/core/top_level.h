// The top of a program, where what no one else caught ends it.
#pragma once

#include <cstdio>
#include <exception>
#include <new>

namespace engine {

/// Runs `body`, the whole of a program's `main`. An exception that reaches this is said on standard error as one line,
/// "<program>: <what it says>", and the program ends with `failure`. Memory that ran short is said in words, by a line
/// that needs no memory of its own.
template <class Body>
int RunProgram(const char* program, int failure, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: there is not enough memory to go on\n", program);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
    }
    return failure;
}

}  // namespace engine
