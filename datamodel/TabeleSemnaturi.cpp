/*
 * Finds which employees sign a given report. Two tables take part: one lists employees with their
 * function, the other gives each report up to three employee ids. The lookup goes from report name
 * to ids and from ids to employees, and both lists are registered as a group for as long as the
 * owning object lives.
 */
#include "TabeleSemnaturi.h"

#include "datamodel/Eroare.h"
#include "datamodel/RegistruTabele.h"

namespace UStructuriDate {

const DescriereTabela<TLISTA_FUNCTIONARI> &TLISTA_FUNCTIONARI::Descriere()
{
    using R = TLISTA_FUNCTIONARI;
    static const DescriereTabela<R> d{
        "LISTA_FUNCTIONARI", "G_ID_FUNCIONAR", &R::ID_FUNCIONAR,
        {Col("ID_FUNCIONAR", &R::ID_FUNCIONAR), Col("NUME_SI_PRENUME", &R::NUME_SI_PRENUME),
         Col("FUNCTIA", &R::FUNCTIA)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

const DescriereTabela<TSEMNATURI_PE_RAPOARTE> &TSEMNATURI_PE_RAPOARTE::Descriere()
{
    using R = TSEMNATURI_PE_RAPOARTE;
    // Only the three employee ids are given RegulaNull::Gol; the other columns use Col's default.
    static const DescriereTabela<R> d{
        "SEMNATURI_PE_RAPOARTE", "G_ID_RAPORT", &R::ID_RAPORT,
        {Col("ID_RAPORT", &R::ID_RAPORT), Col("DENUMIRE_RAPORT", &R::DENUMIRE_RAPORT),
         Col("TIP_SEMNATURI", &R::TIP_SEMNATURI), Col("ID_FUNCTIONAR_1", &R::ID_FUNCTIONAR_1, RegulaNull::Gol),
         Col("ID_FUNCTIONAR_2", &R::ID_FUNCTIONAR_2, RegulaNull::Gol),
         Col("ID_FUNCTIONAR_3", &R::ID_FUNCTIONAR_3, RegulaNull::Gol)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

TSemnaturiPeRapoarte::TSemnaturiPeRapoarte()
{
    // The member lists are already constructed when this body runs.
    registru::CreeazaGrup(*this);
}

TSemnaturiPeRapoarte::~TSemnaturiPeRapoarte()
{
    // Runs before the members are destroyed, so the group is released while its lists still exist.
    registru::ElibereazaGrup(*this);
}

void TSemnaturiPeRapoarte::GetSemnaturiPeRapoarte(const QString &NumeRaport, QString &ouFunctie1,
                                                  QString &ouFunctionar1, QString &ouFunctie2,
                                                  QString &ouFunctionar2, QString &ouFunctie3,
                                                  QString &ouFunctionar3)
{
    QString *functii[] = {&ouFunctie1, &ouFunctie2, &ouFunctie3};
    QString *nume[] = {&ouFunctionar1, &ouFunctionar2, &ouFunctionar3};
    for (int k = 0; k < 3; ++k) {
        // Cleared first, so a slot with no matching employee, or a call that throws, leaves empty
        // texts and not the caller's old values.
        functii[k]->clear();
        nume[k]->clear();
    }
    bool gasit = false;
    // one snapshot for the whole walk: a refresh cannot shorten it under us
    const auto lista = ListaSEMNATURI_PE_RAPOARTE.Lista();
    for (const auto &rand : lista) {
        if (rand->DENUMIRE_RAPORT != NumeRaport)
            continue;
        // The walk does not stop here: if two rows share the name, employees found through the
        // later one overwrite the earlier, slot by slot.
        gasit = true;
        const int ids[] = {rand->ID_FUNCTIONAR_1, rand->ID_FUNCTIONAR_2, rand->ID_FUNCTIONAR_3};
        for (int k = 0; k < 3; ++k) {
            TListaLISTA_FUNCTIONARI::PtrRand f;
            if (ListaLISTA_FUNCTIONARI.GetLISTA_FUNCTIONARI(ids[k], f)) {
                *functii[k] = f->FUNCTIA;
                *nume[k] = f->NUME_SI_PRENUME;
            }
        }
    }
    if (!gasit)
        throw EroareDate(QStringLiteral("Raportul \"%1\" nu exista configurat inca in baza de date!").arg(NumeRaport));
}

} // namespace UStructuriDate
