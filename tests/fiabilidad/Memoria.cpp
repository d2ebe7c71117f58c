// Replaces the global operator new and delete of this test program to count
// the bytes held; each block carries its size in a header.
#include "Memoria.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kCabecera = alignof(std::max_align_t);
std::atomic<std::size_t> actual{0};
std::atomic<std::size_t> pico{0};
std::atomic<std::size_t> base{0};

void* Reservar(std::size_t n) {
    void* bloque = std::malloc(n + kCabecera);
    if (bloque == nullptr)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(bloque) = n;
    const std::size_t ahora = actual.fetch_add(n) + n;
    std::size_t visto = pico.load();
    while (ahora > visto && !pico.compare_exchange_weak(visto, ahora)) {
    }
    return static_cast<char*>(bloque) + kCabecera;
}

void Liberar(void* p) noexcept {
    if (p == nullptr)
        return;
    void* bloque = static_cast<char*>(p) - kCabecera;
    actual.fetch_sub(*static_cast<std::size_t*>(bloque));
    std::free(bloque);
}

} // namespace

void* operator new(std::size_t n) {
    return Reservar(n);
}
void* operator new[](std::size_t n) {
    return Reservar(n);
}
void operator delete(void* p) noexcept {
    Liberar(p);
}
void operator delete[](void* p) noexcept {
    Liberar(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Liberar(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Liberar(p);
}

namespace zenta::prueba {

void EmpezarMedida() {
    base = actual.load();
    pico = base.load();
}

std::size_t PicoMedido() {
    return pico.load() - base.load();
}

} // namespace zenta::prueba
