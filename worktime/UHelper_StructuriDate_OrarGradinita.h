#pragma once

#include <cstdint>

#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace db {
class Query;
}

namespace UHelper_StructuriDate_OrarGradinita {

enum TTipLinie { tlNou, tlVechi, tlModificat, tlSters };

// One child's attendance for one month, as edited in memory before it is written.
struct TLinie
{
    int ID_PREZENTE_GRADINITA = -1;   // -1: not stored
    int id_copil = -1;
    int luna = 0;
    int an = 0;
    std::array<QString, 31> Z;        // Z[d - 1] is day d
    TTipLinie TipLinie = tlNou;
    // the stored row's version as the window read it: a month saved elsewhere since is refused
    int64_t Versiune = -1;

    QString &Zi(int d) { return Z.at(size_t(d - 1)); }
    const QString &Zi(int d) const { return Z.at(size_t(d - 1)); }
    QString Marcaje() const;

    void CloneazaDinElementul(const TLinie &Linie) { *this = Linie; }
    void MarchezDacaAmModificari(const TLinie &FataDeLinia);
    // Writes the line by its state in the caller's transaction; an inserted line takes its new key.
    void Salveaza(db::Query &Q);
};

QString CheieLinie(int id_copil, int luna, int an);   // "1234 3 2015"

// Every child's months of one year, by CheieLinie.
class TOrarPerAnTotiCopiii
{
public:
    QHash<QString, std::shared_ptr<TLinie>> Dict;

    void PopuleazaDict(int PentruAnul);
    bool GetLinie(int id_copil, int luna, int an, TLinie *&Linie) const;
    // The months of the year the child has no line for, pre-filled from the calendar.
    void BrodeazaRestulLiniilorPentruAnul(int PentruAnul, int id_copil);

private:
    // A month's pre-fill depends only on the calendar: worked out once per month and year.
    QString marcajeImplicite(int luna, int an);
    QHash<int, QString> m_implicite;
};

// One child's twelve months (item i is month i + 1), copies of the year's lines, saved together.
class TOrarPerCopil
{
public:
    std::vector<std::unique_ptr<TLinie>> Linii;

    void PopuleazaLista(int id_copil, int PentruAnul, const TOrarPerAnTotiCopiii &OrarPerAnTotiCopiii);
    TLinie *LiniaLunii(int luna) const;
    // One transaction for the twelve months; on failure the lines are put back as they were before
    // the save (no key of a rolled-back row is kept) and the error propagates.
    void Salveaza();
};

} // namespace UHelper_StructuriDate_OrarGradinita
