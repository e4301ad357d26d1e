#include "decisions/UHelper_DispozitiaPrimarului_N.h"

#include "casemodel/UAsistentaInput_Semnaturi.h"
#include "core/util/EConvertError.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/MesajRefuz.h"
#include "datamodel/RevendicareLucrare.h"
#include "datamodel/TCache.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "decisions/RulareInchidereLuna.h"
#include "decisions/TexteDispozitie.h"
#include "decisions/VerificareDeciziiConcurente.h"
#include "platform/db/Transaction.h"

#include <QElapsedTimer>
#include <QSet>
#include <memory>
#include <QStringList>

using namespace UStructuriDate;

namespace UHelper_DispozitiaPrimarului_N {

namespace {

// Every case file that cannot receive its decision, with why: the decision row needs a
// calculation sheet (a NOT NULL foreign key) and a whole registration number.
QStringList Nevalide(const TListaDosare &L, const TListaDOSARE &dosare)
{
    QStringList probleme;
    for (const TDescriereFel &f : FeluriDispozitie()) {
        for (const TDosar *d : L.Lista(f.Lista)) {
            QStringList motive;
            // a printed decision must not vanish from the saved ones: deleted elsewhere since the run
            TListaDOSARE::PtrRand master;
            if (!dosare.GetDOSARE(d->id_dosar, master))
                motive << QStringLiteral("dosarul a fost sters intre timp (probabil de pe alt calculator)");
            if (d->id_fisa_calcul_max() == -1)
                motive << QStringLiteral("nu are fisa de calcul");
            try {
                StrToIntStrict(d->NrDispozitieInregistrataACUM);
            } catch (const EConvertError &) {
                motive << QStringLiteral("numarul dispozitiei \"%1\" nu este un numar intreg")
                              .arg(d->NrDispozitieInregistrataACUM);
            }
            if (!motive.isEmpty())
                probleme << QStringLiteral("- dosarul nr. %1 (%2): %3")
                                .arg(d->NrDosar)
                                .arg(d->NumeSiPrenume, motive.join(QStringLiteral(", ")));
        }
    }
    return probleme;
}

} // namespace

void TListaDosare::RefuzaDacaDecisIntreTimp(db::Transaction &tr) const
{
    // the printed decisions stand for this list: a case file decided elsewhere since it was built would be
    // decided twice, a number given elsewhere held twice
    QSet<int> dosare, numere;
    for (const TDescriereFel &f : FeluriDispozitie())
        for (const TDosar *d : Lista(f.Lista)) {
            dosare.insert(d->id_dosar);
            numere.insert(StrToIntStrict(d->NrDispozitieInregistrataACUM));
        }
    const TDeciziiIntreTimp intreTimp = DeciziiIntreTimp(tr, m_ultimaDispozitieVazuta, dosare, numere);
    if (!intreTimp.Goala())
        throw NimicSalvat<EroareAplicatie>(RefuzDeciziiIntreTimp(m_codLuna, intreTimp));
}

void TListaDosare::Salveaza(db::Query &Q1, db::Query &Q2, db::Query &Q3)
{
    bool deScris = false;
    for (const TDescriereFel &f : FeluriDispozitie())
        deScris = deScris || Am(f.Lista);
    if (!deScris)
        return;
    QElapsedTimer ceas;
    ceas.start();
    // one workstation decides at a time, until the caller's transaction ends: two saves at once would
    // both find nothing saved meanwhile (inside a closing, the closing's own claim)
    db::Transaction &tr = Q1.Tr();
    auto rezervare = std::make_shared<RevendicareLucrare>(*tr.Db(), Lucrare::DecizieDosare, MesajDeciziiOcupate());
    // a transaction not started would keep the claim until some later end: then it goes with this call
    if (tr.Active())
        tr.OnEnd([rezervare](bool) { rezervare->Elibereaza(); });
    if (m_codLuna > 0) {
        // read in the save's own transaction, one round trip: what the clerk waited at the documents window
        // with may have changed elsewhere meanwhile
        Q1.SetSQL(QStringLiteral("SELECT (SELECT FIRST 1 AN_CURENT FROM CONFIGURARE), "
                                 "(SELECT COALESCE(MAX(LUNA), 0) FROM LUNI_INCHISE) FROM RDB$DATABASE"));
        Q1.Open();
        const int anStocat = Q1.Fields(0).IsNull() ? 0 : Q1.Fields(0).AsInteger();
        const int ultima = Q1.Fields(1).AsInteger();
        Q1.Close();
        // the lists were made, and the decisions numbered and dated, for their year
        const int an = codluna::An(m_codLuna);
        if (anStocat != an)
            throw NimicSalvat<EroareAnDeLucruSchimbat>(
                MesajAnDeLucruSchimbat(an, anStocat) +
                QStringLiteral("\r\nDispozitiile nu au fost salvate si nu a fost pastrat niciun "
                               "document. Inchideti fereastra dispozitiilor si deschideti-o din "
                               "nou: listele vor fi facute pentru anul %1.")
                    .arg(anStocat));
        // a month closed after this run's since it began (on another workstation): these decisions would
        // be dated before that month's and undo them
        if (m_codLuna < ultima)
            throw NimicSalvat<EroareAplicatie>(UInchidereLuna::RefuzSalvareLunaVeche(m_codLuna, ultima));
    }

    TListaDOSARE &dosare = Cache->ListaCuDosare->ListaDOSARE;
    TListaDISPOZITIA_PRIMARULUI &dispozitii = Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI;
    TSemnaturiPeRapoarte &semnaturi = *Cache->SemnaturiPeRapoarte;
    int cate = 0;
    for (const TDescriereFel &f : FeluriDispozitie())
        cate += Nr(f.Lista);
    const auto opreste = [&] {
        dosare.FaUpdateMasivStop(Q1, false);
        dispozitii.FaInsertMasivStop(Q2, Q3, false);
        // both lists refreshed inside the still open transaction, with one read of their counters
        ListaTabelaBaza::ReimprospateazaDupaMasiv({&dosare, &dispozitii});
    };
    {
        // one refresh for the save, so that a case file deleted on another workstation is seen before any
        // write; the case files and the signatures then stay as read until the writes end
        ListaTabelaBaza::ReimprospateazaImpreuna(
            {&dosare, &semnaturi.ListaLISTA_FUNCTIONARI, &semnaturi.ListaSEMNATURI_PE_RAPOARTE});
        PauzaValidare<TListaDOSARE> pauzaDosare(dosare, false);
        PauzaValidare<TListaLISTA_FUNCTIONARI> pauzaFunctionari(semnaturi.ListaLISTA_FUNCTIONARI, false);
        PauzaValidare<TListaSEMNATURI_PE_RAPOARTE> pauzaSemnaturi(semnaturi.ListaSEMNATURI_PE_RAPOARTE, false);

        QString functie1, primar, functie2, semnatura2, functie3, semnatura3;
        UAsistentaInput::CitesteSemnaturiRaport(QStringLiteral("Dispozitia primarului"), functie1, primar, functie2,
                                                semnatura2, functie3, semnatura3);
        const QStringList probleme = Nevalide(*this, dosare);
        if (!probleme.isEmpty())
            throw NimicSalvat<EroareAplicatie>(
                QStringLiteral("Dispozitiile nu au fost salvate; dosarele urmatoare nu pot primi "
                               "dispozitie:\n") +
                probleme.join(QLatin1Char('\n')));
        RefuzaDacaDecisIntreTimp(tr);

        dosare.FaUpdateMasivStart(Q1);
        try {
            // every decision's key drawn at once
            dispozitii.FaInsertMasivStart(Q2, Q3, cate);
        } catch (...) {
            try { dosare.FaUpdateMasivStop(Q1); } catch (...) {}
            throw;
        }

        try {
            TDISPOZITIA_PRIMARULUI rand;
            for (const TDescriereFel &f : FeluriDispozitie()) {
                const QString stadiuNou = QLatin1String(f.Stadiu);
                const QString stare = QLatin1String(f.Stare);
                for (const TDosar *d : Lista(f.Lista)) {
                    TListaDOSARE::PtrRand master;
                    if (!dosare.GetDOSARE(d->id_dosar, master))
                        throw EroareAplicatie(QStringLiteral("Dosarul nr. %1 (%2) nu mai exista: dispozitiile nu au "
                                                             "fost salvate.")
                                                  .arg(d->NrDosar)
                                                  .arg(d->NumeSiPrenume));
                    // the master itself changes only through the refresh after the write, so
                    // that a rollback by the caller leaves nothing of this run in memory
                    if (master->STADIU != stadiuNou || master->SUMA_IN_PLATA != d->CuantumAjutor_CalculatCurent ||
                        master->ORE_MUNCITE != d->NrOre_CalculatCurent) {
                        TDOSARE nou = *master;
                        nou.STADIU = stadiuNou;
                        nou.SUMA_IN_PLATA = d->CuantumAjutor_CalculatCurent;
                        nou.ORE_MUNCITE = d->NrOre_CalculatCurent;
                        dosare.FaUpdateMasiv(nou, Q1);
                    }

                    rand.InitializarePozitieNoua();
                    rand.ID_FISA_CALCUL = d->id_fisa_calcul_max();
                    rand.STARE = stare;
                    rand.NR_INREGISTRARE = d->NrDispozitieInregistrataACUM;
                    rand.NR_INREGISTRARE_INT = StrToIntStrict(d->NrDispozitieInregistrataACUM);
                    // the decision's start of application is its drawing-up date; the case file's start goes to
                    // DATA_START_ACORDARE
                    rand.DATA_START_APLICARE = d->DataIntocmiriiAcum;
                    rand.DATA_INTOCMIRII = d->DataIntocmiriiAcum;
                    rand.DATA_START_ACORDARE = d->DataStartAplicareAcum;
                    rand.TIP_DOSAR = d->TipDosar_INT;
                    rand.ID_DOSAR = d->id_dosar;
                    rand.NUME_PRIMAR = primar;
                    rand.NR_CERERE = d->cerere_nr;
                    rand.DATA_CERERE = d->cerere_data;
                    rand.CUANTUM_AJUTOR = d->CuantumAjutor_CalculatCurent;
                    rand.SEMNATURA2_NUME = semnatura2;
                    rand.SEMNATURA2_FUNCTIE = functie2;
                    // what its Art. 2 printed, for the duplicate
                    rand.MOTIV = MotivDispozitie(f.Fel, *d);
                    // and the household its Art. 1 stated, which the holder's rows no longer tell later
                    rand.NR_PERSOANE = d->NrPersoane;
                    rand.NR_COPII = d->NrPersoaneDintreCareCopii;
                    dispozitii.FaInsertMasiv(rand, Q2, Q3);
                }
            }
        } catch (...) {
            try { opreste(); } catch (...) {}
            throw;
        }
    }
    opreste();
    m_msUltimaSalvare = ceas.elapsed();
}

} // namespace UHelper_DispozitiaPrimarului_N
