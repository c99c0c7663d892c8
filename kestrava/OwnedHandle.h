// The owning handle every C object of the engine is held in: a unique_ptr
// whose deleter is the library's own release function, named once per type.
#pragma once

#include <memory>

namespace kestrava {

template <typename T, auto Release>
struct Releaser {
    void operator()(T* handle) const { Release(handle); }
};

// For release functions that take T** and clear the caller's pointer.
template <typename T, void (*Release)(T**)>
struct PointerReleaser {
    void operator()(T* handle) const { Release(&handle); }
};

template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

template <typename T, void (*Release)(T**)>
using PointerOwned = std::unique_ptr<T, PointerReleaser<T, Release>>;

}  // namespace kestrava
