#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace UAsistentaInput {

// One option of a position's menu: its caption and the text it shows. The
// viewer makes the menu item from the caption.
struct TPozitieMeniu
{
    QString Pozitie;
    QString TextDeInfo;
};

class TListaPozitiiMeniu
{
public:
    void Add(std::unique_ptr<TPozitieMeniu> X) { m_pozitii.push_back(std::move(X)); }
    void QuickAdd(const QString &TextOptiune, const QString &TextDeInfo);
    int Count() const { return static_cast<int>(m_pozitii.size()); }
    TPozitieMeniu *GetItem(int i) const { return m_pozitii.at(static_cast<size_t>(i)).get(); }

private:
    std::vector<std::unique_ptr<TPozitieMeniu>> m_pozitii;
};

struct TPozitieIncompleta
{
    QString TipVerificare;
    QString Sectiune;
    QString Explicatie;
    TListaPozitiiMeniu Meniu;
};

// The result of a completeness check: positions in the order they were found.
class TListaPozitiiIncomplete
{
public:
    void Add(std::unique_ptr<TPozitieIncompleta> X) { m_pozitii.push_back(std::move(X)); }
    void QuickAdd(const QString &TipVerificare, const QString &Sectiune, const QString &Explicatie,
                  const QString &InfoMeniu, const QString &TextPrezentareDinMeniu);
    // Copies of L's positions, each with only its first menu entry.
    void AdaugaListaCompleta(const TListaPozitiiIncomplete &L);
    int Count() const { return static_cast<int>(m_pozitii.size()); }
    TPozitieIncompleta *GetItem(int i) const { return m_pozitii.at(static_cast<size_t>(i)).get(); }

private:
    std::vector<std::unique_ptr<TPozitieIncompleta>> m_pozitii;
};

} // namespace UAsistentaInput
