#pragma once
// For tests of what stops the game: its fatal path made to throw, so that a
// test sees the message and goes on.
#include <stdexcept>
#include <string>

#include "core/Fatal.h"

namespace orv::testkit {

struct FatalThrown : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The fatal path forgets its handler once used, so the handler puts itself back.
inline void throwOnFatal() {
    SetFatalHandler([](const std::string& message) {
        throwOnFatal();
        throw FatalThrown(message);
    });
}

}  // namespace orv::testkit
