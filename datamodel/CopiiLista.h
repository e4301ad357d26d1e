#pragma once

#include "datamodel/DescriereTabela.h"

#include <iterator>
#include <memory>
#include <vector>

namespace UStructuriDate {

class ListaTabelaBaza;

// A snapshot of a list's copies. Holding it keeps every copy alive: a later
// refresh or write builds a new snapshot and never frees one a caller walks.
// The copies lie in pieces of a few hundred that snapshots share, so a new
// snapshot after a few changed rows copies only the pieces that hold them.
class CopiiBaza
{
public:
    using Ptr = std::shared_ptr<RandBaza>;
    using Vector = std::vector<Ptr>;
    static constexpr size_t MarimeBucata = 256;

    CopiiBaza();
    explicit CopiiBaza(Vector &&v);

    int Count() const { return static_cast<int>(m_d->Total); }
    bool isEmpty() const { return m_d->Total == 0; }
    // Raises out_of_range outside the list.
    const Ptr &La(int i) const;
    bool AcelasiInstantaneu(const CopiiBaza &o) const { return m_d == o.m_d; }

private:
    using Bucata = std::shared_ptr<const Vector>;

    struct Date
    {
        std::vector<Bucata> Bucati;   // none empty
        std::vector<size_t> Inceput;  // the position of each piece's first copy
        size_t Total = 0;
    };

public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Ptr;
        using difference_type = std::ptrdiff_t;
        using pointer = const Ptr *;
        using reference = const Ptr &;

        const_iterator() = default;
        reference operator*() const { return (*m_d->Bucati[m_b])[m_k]; }
        pointer operator->() const { return &**this; }
        const_iterator &operator++()
        {
            if (++m_k == m_d->Bucati[m_b]->size()) {
                ++m_b;
                m_k = 0;
            }
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator t = *this;
            ++*this;
            return t;
        }
        bool operator==(const const_iterator &o) const { return m_b == o.m_b && m_k == o.m_k; }

    private:
        friend class CopiiBaza;
        const_iterator(const Date *d, size_t b) : m_d(d), m_b(b) {}
        const Date *m_d = nullptr;
        size_t m_b = 0, m_k = 0;
    };

    const_iterator begin() const { return const_iterator(m_d.get(), 0); }
    const_iterator end() const { return const_iterator(m_d.get(), m_d->Bucati.size()); }

private:
    friend class ListaTabelaBaza;

    explicit CopiiBaza(std::shared_ptr<const Date> d) : m_d(std::move(d)) {}

    static void Numara(Date &d);
    // Appends the copies as pieces: whole up to `pana` copies, else cut at the usual size.
    static void AdaugaBucata(std::vector<Bucata> &bucati, Vector &&v, size_t pana = 2 * MarimeBucata);

    std::shared_ptr<const Date> m_d;
};

// The copies of a list of rows of one struct: the snapshot above, typed.
template <class Row>
class CopiiLista
{
public:
    CopiiLista() = default;
    explicit CopiiLista(CopiiBaza c) : m_c(std::move(c)) {}

    int Count() const { return m_c.Count(); }
    bool isEmpty() const { return m_c.isEmpty(); }
    std::shared_ptr<Row> operator[](int i) const { return std::static_pointer_cast<Row>(m_c.La(i)); }
    bool AcelasiInstantaneu(const CopiiLista &o) const { return m_c.AcelasiInstantaneu(o.m_c); }
    const CopiiBaza &Baza() const { return m_c; }

    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::forward_iterator_tag;
        using value_type = std::shared_ptr<Row>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::shared_ptr<Row>;

        const_iterator() = default;
        explicit const_iterator(CopiiBaza::const_iterator it) : m_it(it) {}
        reference operator*() const { return std::static_pointer_cast<Row>(*m_it); }
        const_iterator &operator++()
        {
            ++m_it;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator t = *this;
            ++m_it;
            return t;
        }
        bool operator==(const const_iterator &o) const { return m_it == o.m_it; }

    private:
        CopiiBaza::const_iterator m_it;
    };

    const_iterator begin() const { return const_iterator(m_c.begin()); }
    const_iterator end() const { return const_iterator(m_c.end()); }

    // Each copy in turn, lent for the call: a walk over many rows without a shared pointer made and
    // dropped for each of them.
    template <class F>
    void PentruFiecare(F &&f) const
    {
        for (const CopiiBaza::Ptr &p : m_c)
            f(static_cast<const Row &>(*p));
    }

private:
    CopiiBaza m_c;
};

} // namespace UStructuriDate
