#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace UStructuriDate {
struct TCOMPONENTA_PERSOANE;
}

namespace UAnexa7 {

// One able person of a household.
struct TPersoanaApta
{
    QString tip_persoana;
    int id_persoana = -1;
    int id_persoana_in_intretinere = -1;
    int id_copil = -1;
};

// A household's able persons, at most one per role.
class TListaPersoaneApte
{
public:
    // False, and nothing added, when the role is held already.
    bool QuickAdd(const UStructuriDate::TCOMPONENTA_PERSOANE &c);
    bool GetPozitie(const QString &tip_persoana, TPersoanaApta &ou) const;

private:
    std::map<QString, TPersoanaApta> Dict;
};

struct TLinieRaport
{
    int id_dosar = -1;
    int id_persoana = -1;   // the holder
    QString Nume, Prenume, CNP, Localitate;
    int OK = 0;   // 1: an able person is printed; 2: none recorded, the holder is printed
    TListaPersoaneApte ListaPersoaneApte;
};

// One able person of every VMG household in payment.
class TListaLiniiRaport
{
public:
    // False after its message when the data do not allow the list; raises for two able persons of one role.
    bool Populeaza();
    void Sortare();

    std::vector<TLinieRaport *> Lista;

private:
    std::map<int, std::unique_ptr<TLinieRaport>> Dict;
};

} // namespace UAnexa7
