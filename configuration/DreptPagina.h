#pragma once

// The right of the configuration page open now: every write of the page (its dialogs and its
// keystroke saves included) asks it again inside its own transaction, so that a right taken away or
// an account deleted on another workstation stops the next write, not only the next opening.
class DreptPagina
{
public:
    // `acces`: the page's access section, -1 for a page no right guards.
    explicit DreptPagina(int acces);
    ~DreptPagina();
    DreptPagina(const DreptPagina &) = delete;
    DreptPagina &operator=(const DreptPagina &) = delete;
    int Acces() const { return m_acces; }

private:
    int m_acces;
};

// Inside the write's open transaction: the open page's right read again from the database; raises
// "Nu aveti acces la aceasta sectiune" (or the deleted account's message) and nothing is written.
void CereDreptulPaginii();
