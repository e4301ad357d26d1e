#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

// Many objects of one type made one after another and dropped together, such as one run's records.
// They come in blocks, the first as large as the room reserved, so that a run makes a few allocations
// rather than one per object; an object stays where it was made until Goleste.
template <class T>
class ArenaObiecte
{
public:
    ArenaObiecte() = default;
    ~ArenaObiecte() { Goleste(); }
    ArenaObiecte(const ArenaObiecte &) = delete;
    ArenaObiecte &operator=(const ArenaObiecte &) = delete;

    // Drops every object; the next n come from one block.
    void Rezerva(size_t n)
    {
        Goleste();
        m_urmatorulBloc = std::max(n, PeBloc);
    }

    // A new object, default-initialised, or made from the arguments; it lives until Goleste.
    template <class... A>
    T *Nou(A &&...a)
    {
        if (m_blocuri.empty() || m_blocuri.back().Folosite == m_blocuri.back().Capacitate) {
            m_blocuri.reserve(m_blocuri.size() + 1);
            auto *o = static_cast<T *>(::operator new(m_urmatorulBloc * sizeof(T), std::align_val_t(alignof(T))));
            m_blocuri.push_back({o, 0, m_urmatorulBloc});
            m_urmatorulBloc = PeBloc;
        }
        Bloc &b = m_blocuri.back();
        // counted once made, so that a throw leaves nothing to destroy
        T *o = Fa(b.Obiecte + b.Folosite, std::forward<A>(a)...);
        ++b.Folosite;
        return o;
    }

    void Goleste()
    {
        for (const Bloc &b : m_blocuri) {
            for (size_t i = b.Folosite; i > 0; --i)
                b.Obiecte[i - 1].~T();
            ::operator delete(b.Obiecte, std::align_val_t(alignof(T)));
        }
        m_blocuri.clear();
        m_urmatorulBloc = PeBloc;
    }

private:
    static constexpr size_t PeBloc = 256;

    struct Bloc
    {
        T *Obiecte;
        size_t Folosite, Capacitate;
    };

    // without arguments default-initialised, as `new T` is: the members' own initialisers, no zeroing first
    template <class... A>
    static T *Fa(T *loc, A &&...a)
    {
        if constexpr (sizeof...(A) == 0)
            return new (loc) T;
        else
            return new (loc) T(std::forward<A>(a)...);
    }

    std::vector<Bloc> m_blocuri;   // each full but the last
    size_t m_urmatorulBloc = PeBloc;
};
