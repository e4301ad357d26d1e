#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace arena_detaliu {
// Bytes aligned to the system's large pages, advised to be backed by them where the system takes
// such advice; nullptr when refused. Freed with the same count of bytes.
void *AlocaPaginiMari(size_t octeti);
void ElibereazaPaginiMari(void *p, size_t octeti);
} // namespace arena_detaliu

// Many objects of one type made one after another and dropped together, such as one run's records.
// The room reserved for them lies in large pages, so that filling tens of megabytes costs a few page
// faults rather than one for each 4 KB; past that room (or when it is refused) they come in blocks.
template <class T>
class ArenaObiecte
{
public:
    ArenaObiecte() = default;
    ~ArenaObiecte() { Goleste(); }
    ArenaObiecte(const ArenaObiecte &) = delete;
    ArenaObiecte &operator=(const ArenaObiecte &) = delete;

    // Drops every object and reserves room for n.
    void Rezerva(size_t n)
    {
        Goleste();
        if (n == 0)
            return;
        m_rezervat = static_cast<T *>(arena_detaliu::AlocaPaginiMari(n * sizeof(T)));
        m_capacitate = m_rezervat ? n : 0;
    }

    // A new object, default-initialised, or made from the arguments; it lives until Goleste.
    template <class... A>
    T *Nou(A &&...a)
    {
        if (m_folosite < m_capacitate) {
            // counted once made, so that a throw leaves nothing to destroy
            T *o = Fa(m_rezervat + m_folosite, std::forward<A>(a)...);
            ++m_folosite;
            return o;
        }
        if (m_blocuri.empty() || m_folositeInBloc == PeBloc) {
            m_blocuri.reserve(m_blocuri.size() + 1);
            m_blocuri.push_back(static_cast<T *>(::operator new(PeBloc * sizeof(T), std::align_val_t(alignof(T)))));
            m_folositeInBloc = 0;
        }
        T *o = Fa(m_blocuri.back() + m_folositeInBloc, std::forward<A>(a)...);
        ++m_folositeInBloc;
        return o;
    }

    void Goleste()
    {
        for (size_t i = m_folosite; i > 0; --i)
            m_rezervat[i - 1].~T();
        arena_detaliu::ElibereazaPaginiMari(m_rezervat, m_capacitate * sizeof(T));
        m_rezervat = nullptr;
        m_capacitate = m_folosite = 0;
        for (size_t b = 0; b < m_blocuri.size(); ++b) {
            const size_t n = b + 1 == m_blocuri.size() ? m_folositeInBloc : PeBloc;
            for (size_t i = n; i > 0; --i)
                m_blocuri[b][i - 1].~T();
            ::operator delete(m_blocuri[b], std::align_val_t(alignof(T)));
        }
        m_blocuri.clear();
        m_folositeInBloc = 0;
    }

private:
    static constexpr size_t PeBloc = 256;

    // without arguments default-initialised, as `new T` is: the members' own initialisers, no zeroing first
    template <class... A>
    static T *Fa(T *loc, A &&...a)
    {
        if constexpr (sizeof...(A) == 0)
            return new (loc) T;
        else
            return new (loc) T(std::forward<A>(a)...);
    }

    T *m_rezervat = nullptr;
    size_t m_capacitate = 0, m_folosite = 0;
    std::vector<T *> m_blocuri;   // each full but the last
    size_t m_folositeInBloc = 0;
};
