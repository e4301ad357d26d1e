#include "TAnexa5.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/TCache.h"
#include "reports/AdresaTitular.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/MachetaAnexa.h"

#include <QComboBox>
#include <QDate>
#include <algorithm>

using namespace UStructuriDate;

namespace UAnexa5 {

void TListaSume::Sortare()
{
    std::sort(Lista.begin(), Lista.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
}

void TListaDosareCuElemente::Populeaza()
{
    Dict.clear();
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    {
        PauzaValidare<TListaDOSARE> p(cd.ListaDOSARE);
        for (const auto &d : cd.ListaDOSARE.Lista()) {
            auto e = std::make_unique<TDosarCuElemente>();
            e->id_dosar = d->ID_DOSAR;
            Dict[d->ID_DOSAR] = std::move(e);
        }
    }
    {
        PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p(cd.ListaDISPOZITIA_PRIMARULUI);
        for (const auto &z : cd.ListaDISPOZITIA_PRIMARULUI.Lista()) {
            auto it = Dict.find(z->ID_DOSAR);
            if (it == Dict.end())
                continue;
            TDosarCuElemente &e = *it->second;
            e.ListaSume.QuickAdd(z->ID_DISPOZITIE, z->CUANTUM_AJUTOR);
            if (z->ID_DISPOZITIE > e.fid) {
                e.fid = z->ID_DISPOZITIE;
                e.max_dispozitie = z->NR_INREGISTRARE;
            }
        }
    }
    {
        PauzaValidare<TListaCERERI_DOSAR> p(cd.ListaCERERI_DOSAR);
        for (const auto &c : cd.ListaCERERI_DOSAR.Lista()) {
            auto it = Dict.find(c->ID_DOSAR);
            if (it != Dict.end() && c->ID_CERERE > it->second->id_cerere) {
                it->second->id_cerere = c->ID_CERERE;
                it->second->max_cerere = c->NR_CERERE;
            }
        }
    }
    for (auto &[id, e] : Dict) {
        e->ListaSume.Sortare();
        e->CuantumNou = e->ListaSume.GetPozitiaCurenta();
    }
}

bool TListaDosareCuElemente::GetPozitie(int id_dosar, TDosarCuElemente *&ouDosarCuElemente) const
{
    auto it = Dict.find(id_dosar);
    ouDosarCuElemente = it == Dict.end() ? nullptr : it->second.get();
    return ouDosarCuElemente != nullptr;
}

namespace {

bool Opreste(const QString &mesaj)
{
    ShowMessage(mesaj);
    return false;
}

} // namespace

bool TListaLiniiRaport::Populeaza(int Luna, int an, int CriteriuOrdonare,
                                  const TListaDosareCuElemente &ListaDosareCuElemente)
{
    Dict.clear();
    Lista.clear();
    const int64_t primaZi = TDateTime::EncodeDate(an, Luna, 1).Days();
    const int64_t ultimaZi = TDateTime::EncodeDate(an, Luna, QDate(an, Luna, 1).daysInMonth()).Days();
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    TInfoPersoane &ip = *Cache->InfoPersoane;
    TNomenclaturaAdrese &na = *Cache->NomenclaturaAdrese;
    {
        PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p1(cd.ListaDISPOZITIA_PRIMARULUI);
        PauzaValidare<TListaPERSOANE> p2(*Cache->ListaPERSOANE);
        PauzaValidare<TListaLOCALITATI> p3(na.ListaLOCALITATI);
        PauzaValidare<TListaSTRAZI> p4(na.ListaSTRAZI);
        PauzaValidare<TListaCODURI_POSTALE> p5(na.ListaCODURI_POSTALE);
        PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p6(cd.ListaLISTA_FISE_CALCUL_DOSAR);
        PauzaValidare<TListaPERSOANE_D> p7(*ip.ListaPERSOANE_D);
        PauzaValidare<TListaPERSOANE_F> p8(*ip.ListaPERSOANE_F);
        PauzaValidare<TListaDOSARE> p9(cd.ListaDOSARE);

        for (const auto &z : cd.ListaDISPOZITIA_PRIMARULUI.Lista()) {
            const int64_t zi = z->DATA_INTOCMIRII.Days();
            if (z->STARE != stare::Acordare || zi < primaZi || zi > ultimaZi || z->TIP_DOSAR != tdVMG)
                continue;
            TListaDOSARE::PtrRand d;
            if (!cd.ListaDOSARE.GetDOSARE(z->ID_DOSAR, d))
                return Opreste(QStringLiteral("Am gasit neconcordante in baza de date intre istoricul dispozitiilor si "
                                              "lista de dosare!"));
            TListaPERSOANE::PtrRand p;
            if (!Cache->ListaPERSOANE->GetPERSOANE(d->ID_PERSOANA, p))
                return Opreste(QStringLiteral("Am gasit neconcordante in baza de date intre lista dosarelor si lista "
                                              "titularilor de dosare"));
            const AdresaTitular a = CautaAdresaTitular(*p, na);
            if (!a.AreStrada)
                return Opreste(QStringLiteral("Am intampinat probleme la identificarea unei strazi din adresa unui "
                                              "titular de dosar!!!"));
            if (!a.AreLocalitate)
                return Opreste(QStringLiteral("Am intampinat probleme la identificarea unei localitati din adresa unui "
                                              "titular de dosar!!!"));
            if (!a.AreCodPostal)
                return Opreste(QStringLiteral("Am intampinat probleme la identificarea unui cod postal din adresa unui "
                                              "titular de dosar!!!"));
            TListaLISTA_FISE_CALCUL_DOSAR::PtrRand f;
            if (!cd.ListaLISTA_FISE_CALCUL_DOSAR.GetLISTA_FISE_CALCUL_DOSAR(z->ID_FISA_CALCUL, f))
                return Opreste(QStringLiteral("Am intampinat probleme la identificarea unei fise de calcul dintr-un "
                                              "dosar!!!"));
            TListaPERSOANE_F::PtrRand sf;
            if (!ip.ListaPERSOANE_F->GetPERSOANE_F(d->ID_PERSOANA, sf))
                return Opreste(QStringLiteral("Am intampinat probleme in identificarea partenerului pentru un titular "
                                              "de dosar!!!"));
            TDosarCuElemente *e = nullptr;
            if (!ListaDosareCuElemente.GetPozitie(z->ID_DOSAR, e))
                return Opreste(QStringLiteral("Eroare de identificare interna intre dosare!"));

            auto l = std::make_unique<TLinieRaport>();
            l->id_dosar = z->ID_DOSAR;
            l->id_dispozitie = z->ID_DISPOZITIE;
            l->id_persoana = p->ID_PERSOANA;
            l->nume = p->NUME;
            l->prenume = p->PRENUME;
            l->cnp = p->CNP;
            l->adresa_completa = p->Adresa;
            l->id_strada = p->ID_STRADA;
            l->strada = a.Strada;
            l->nr = p->NR;
            l->bloc = p->BL;
            l->scara = p->SC;
            l->etaj = p->ET;
            l->ap = p->AP;
            l->id_localitate = p->ID_LOCALITATE;
            l->localitate = a.Localitate;
            l->id_cod_postal = p->ID_COD_POSTAL;
            l->cod_postal = a.CodPostal;
            l->nr_membri = int(f->NR_MEMBRII.WholeLei());
            if (sf->F_TIP_LOCUINTA == 1)
                l->tip_locuinta = QStringLiteral("A");
            else if (sf->F_TIP_LOCUINTA == 2)
                l->tip_locuinta = QStringLiteral("B");
            else
                throw EroareAplicatie(QStringLiteral("La persoana cu CNP: %1, nu este stabilit corect tip locuinta.\n"
                                                     "Va rugam accesati in fisa personala la sectiunea F si corectati "
                                                     "situatia, dupa care generati din nou documentul.")
                                          .arg(p->CNP));
            l->nr_inregistrare_cerere = e->max_cerere;
            l->nr_dispozitie = e->max_dispozitie;
            l->cuantum_ajutor = e->CuantumNou;
            l->PunDispozitie = l->PunFisaCalcul = l->PunCerere = QStringLiteral("DA");

            auto it = Dict.find(l->id_dosar);
            if (it == Dict.end()) {
                Dict[l->id_dosar] = std::move(l);
            } else if (it->second->id_dispozitie < l->id_dispozitie) {
                TLinieRaport &v = *it->second;
                v.id_dispozitie = l->id_dispozitie;
                v.nr_inregistrare_cerere = l->nr_inregistrare_cerere;
                v.nr_dispozitie = l->nr_dispozitie;
                v.cuantum_ajutor = l->cuantum_ajutor;
            }
        }
    }
    Sortare(CriteriuOrdonare);
    return true;
}

void TListaLiniiRaport::Sortare(int CriteriuOrdonare)
{
    Lista.clear();
    for (auto &[id, l] : Dict)
        Lista.push_back(l.get());
    if (CriteriuOrdonare < 1 || CriteriuOrdonare > 3)
        throw EroareAplicatie(QStringLiteral("Nu cunosc criteriul de ordonare \"%1\"").arg(CriteriuOrdonare));
    std::sort(Lista.begin(), Lista.end(), [CriteriuOrdonare](const TLinieRaport *a, const TLinieRaport *b) {
        int c = 0;
        auto cheie = [&](const QString &x, const QString &y) {
            if (!c)
                c = ComparaText(x, y);
        };
        if (CriteriuOrdonare == 2)
            cheie(a->adresa_completa, b->adresa_completa);
        if (CriteriuOrdonare == 3)
            cheie(a->cnp, b->cnp);
        cheie(a->nume, b->nume);
        cheie(a->prenume, b->prenume);
        if (CriteriuOrdonare != 3)
            cheie(a->cnp, b->cnp);
        if (!c)
            c = ComparaIntregi(a->id_dosar, b->id_dosar);
        return c < 0;
    });
}

} // namespace UAnexa5

namespace {

using namespace report;
const QString R_Anexa5 = QStringLiteral("fClientDataSet2");

macheta::Anexa MachetaAnexa5()
{
    using macheta::Camp;
    const Qt::Alignment centru = Qt::AlignCenter, dreapta = Qt::AlignRight | Qt::AlignVCenter;
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa 5");
    a.caseta = {QStringLiteral("Anexa 5"), QStringLiteral("HG 38/2011")};
    a.titlu = QStringLiteral("BORDEROU");
    a.subtitluri = {QStringLiteral("stabilire plati drepturi noi pentru ") + Camp("fDateGenerale", "LunaSiAn")};
    a.tabelRanduri = R_Anexa5;
    const QString T = QStringLiteral("Titular"), A = QStringLiteral("Adresa"), D = QStringLiteral("Documente transmise");
    a.coloane = {
        {{}, "Nr. crt", 8, Camp(R_Anexa5, "nr_crt"), centru},
        {T, "Nume", 24, Camp(R_Anexa5, "Titular_Nume")},
        {T, "Prenume", 24, Camp(R_Anexa5, "Titular_prenume")},
        {T, "CNP", 24, Camp(R_Anexa5, "Titular_CNP"), centru},
        {A, "Strada", 24, Camp(R_Anexa5, "Adresa_Strada")},
        {A, "Nr.", 8, Camp(R_Anexa5, "Adresa_Nr"), centru},
        {A, "Bloc", 8, Camp(R_Anexa5, "Adresa_Bloc"), centru},
        {A, "Scara", 7, Camp(R_Anexa5, "Adresa_Scara"), centru},
        {A, "Etaj", 7, Camp(R_Anexa5, "Adresa_Etaj"), centru},
        {A, "Ap.", 7, Camp(R_Anexa5, "Adresa_Ap"), centru},
        {A, "Sector", 9, QString(), centru},
        {A, "Localitate", 19, Camp(R_Anexa5, "Adresa_Localitate")},
        {A, "Cod p.", 11, Camp(R_Anexa5, "Adresa_CodPostal"), centru},
        {{}, "Nr. membri", 10, Camp(R_Anexa5, "NrCopii"), centru},
        {{}, "Tip locuinta", 9, Camp(R_Anexa5, "TipLocuinta"), centru},
        {{}, "Risc seismic", 10, QString(), centru},
        {{}, "Nr inreg. cerere", 13, Camp(R_Anexa5, "NrCerere"), centru},
        {{}, "Nr. dispozitie", 13, Camp(R_Anexa5, "NrDispozitie"), centru},
        {{}, "Cuantum lunar alocatie", 14, Camp(R_Anexa5, "CuantumLunarAlocatie"), dreapta},
        {D, "Dispozitie", 9, Camp(R_Anexa5, "PunDispozitie"), centru},
        {D, "Cerere", 9, Camp(R_Anexa5, "PunCerere"), centru},
        {D, "Fisa calcul", 9, Camp(R_Anexa5, "PunFisaCalcul"), centru},
    };
    a.semnaturi = {macheta::SemnaturaA3a(170)};
    a.legenda = {QStringLiteral("* Se va trece 1 pentru familiile cu 1 parinte si 2 pentru familiile cu 2 parinti"),
                 QStringLiteral("** Se bifeaza pe coloana documentul corespunzator atasat borderoului"),
                 QStringLiteral("!LEGENDA SI EXPLICATII:"),
                 QStringLiteral("Totul se completeaza cu cifre sau majuscule fara diacritice. O persoana poate sa apara "
                                "o singura data in lista lunara.")};
    return a;
}

} // namespace

TAnexa5::TAnexa5(QWidget *parent)
    : TFormaRaportLunar(parent, QStringLiteral("Anexa 5 - Borderou documente stabilire plati noi VMG"))
{
    setObjectName(QStringLiteral("Anexa5"));
    macheta::DefinesteDateGenerale(dsDateGenerale);
    macheta::DefinesteRanduriBorderouVMG(ClientDataSet2);
    Raport.AddTable("fDateGenerale", dsDateGenerale);
    Raport.AddTable(R_Anexa5, ClientDataSet2);
    const macheta::Anexa a = MachetaAnexa5();
    Raport.title = a.titluDocument;
    Raport.pages.push_back(macheta::Pagina(a));
}

bool TAnexa5::Genereaza(const QString &LocatieSalvare)
{
    const int criteriu = CriteriuOrdonare();
    const TLunaSiAn *luna = LunaSelectata();
    if (!luna)
        return false;
    UAnexa5::TListaDosareCuElemente dosare;
    dosare.Populeaza();
    UAnexa5::TListaLiniiRaport linii;
    if (!linii.Populeaza(luna->luna, luna->an, criteriu, dosare))
        return false;
    macheta::ScrieDateGenerale(dsDateGenerale, CitesteDateGenerale(QStringLiteral("Anexa 5"), RzComboBox1->currentText(),
                                                                   FormaAdresa::FaraLocalitate));
    ClientDataSet2.Clear();
    int nr = 0;
    for (const UAnexa5::TLinieRaport *l : linii.Lista) {
        ClientDataSet2.Append();
        ClientDataSet2.Set("nr_crt", ++nr);
        ClientDataSet2.Set("Titular_Nume", l->nume);
        ClientDataSet2.Set("Titular_prenume", l->prenume);
        ClientDataSet2.Set("Titular_CNP", l->cnp);
        ClientDataSet2.Set("Adresa_Strada", l->strada);
        ClientDataSet2.Set("Adresa_Nr", l->nr);
        ClientDataSet2.Set("Adresa_Bloc", l->bloc);
        ClientDataSet2.Set("Adresa_Scara", l->scara);
        ClientDataSet2.Set("Adresa_Etaj", l->etaj);
        ClientDataSet2.Set("Adresa_Ap", l->ap);
        ClientDataSet2.Set("Adresa_Localitate", l->localitate);
        ClientDataSet2.Set("Adresa_CodPostal", l->cod_postal);
        ClientDataSet2.Set("NrCopii", l->nr_membri);
        ClientDataSet2.Set("NrCerere", l->nr_inregistrare_cerere);
        ClientDataSet2.Set("NrDispozitie", l->nr_dispozitie);
        ClientDataSet2.Set("CuantumLunarAlocatie", GrupConversiiNumerice::CurrToStr(l->cuantum_ajutor, 2));
        ClientDataSet2.Set("PunDispozitie", l->PunDispozitie);
        ClientDataSet2.Set("PunCerere", l->PunCerere);
        ClientDataSet2.Set("PunFisaCalcul", l->PunFisaCalcul);
        ClientDataSet2.Set("TipLocuinta", l->tip_locuinta);
    }
    return PrevizualizeazaSauScriePdf(Raport, LocatieSalvare, this);
}
