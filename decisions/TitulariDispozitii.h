#pragma once

#include <memory>

namespace UHelper_DispozitiaPrimarului_N {

class TListaDosare;

// The holders as one closing names them. From Fixeaza to its end the persons list and the address
// nomenclature are held as they were read then, unrefreshed, so that the decisions, every annex and the
// payments table print each holder one way; a change saved elsewhere meanwhile shows in the next run.
class TVedereTitulari
{
public:
    TVedereTitulari();
    ~TVedereTitulari();
    TVedereTitulari(const TVedereTitulari &) = delete;
    TVedereTitulari &operator=(const TVedereTitulari &) = delete;

    // The view of the closing under way; nullptr outside one.
    static TVedereTitulari *Curenta();

    // Reads the lists once more and holds them; once held, nothing.
    void Fixeaza();
    bool Fixata() const { return m_pauze != nullptr; }

private:
    struct Pauze;
    std::unique_ptr<Pauze> m_pauze;
    TVedereTitulari *m_anterioara = nullptr;
};

// The name, CNP and address of every decision's holder as saved: the persons list is read again first,
// or, in a closing, taken as its view holds it (fixed now when it is not yet).
void RecitesteTitularii(TListaDosare &Lista);

} // namespace UHelper_DispozitiaPrimarului_N
