// The overload set of lambdas that std::visit takes apart a variant with.
#pragma once

namespace platform {

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace platform
