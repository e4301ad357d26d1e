#include "decisions/DocumenteDispozitii.h"

#include "casemodel/UAsistentaInput_Semnaturi.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/WinUtil.h"
#include "datamodel/TCache.h"
#include "decisions/TexteDispozitie.h"

#include <algorithm>

using namespace UStructuriDate;

namespace UHelper_DispozitiaPrimarului_N {

TAntetDispozitii AntetDispozitii(TDateTime DataDocumente)
{
    const TDateGeneraleDispozitii G = DateGeneraleDispozitii(DataDocumente);
    const TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
    TAntetDispozitii a;
    a.judet = G.Judet;
    QString nominativ, genitiv;
    CuvinteRang(cfg.RANG, nominativ, genitiv);
    a.primaria = nominativ.toUpper() + QLatin1Char(' ') + G.DenumireUnitate.toUpper();
    a.an_curent = cfg.AN_CURENT;
    QString f3, n3;
    UAsistentaInput::CitesteSemnaturiRaport(QStringLiteral("Dispozitia primarului"), a.functie1, a.functionar1,
                                            a.functie2, a.functionar2, f3, n3);
    return a;
}

void CompuneDispozitiile(const TListaDosare &Lista, int NrPrim, TDateTime DataDocumente, bool Web,
                         const std::function<void(const TDispozitieCompusa &)> &pe)
{
    const TDateGeneraleDispozitii G = DateGeneraleDispozitii(DataDocumente);
    const QString data = GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(DataDocumente);
    int contor = NrPrim - 1;
    for (const TDescriereFel &f : FeluriDispozitie()) {
        for (TDosar *D : Lista.Lista(f.Lista)) {
            TDispozitieCompusa d{f.Fel, D, Subtitlu(f.Fel, *D, Web), Text1(f.Fel, *D, G), text2(f.Fel, *D, G, Web),
                                 QString::number(++contor), data};
            D->NrDispozitieInregistrataACUM = d.nr_dispozitie;
            D->DataStartAplicareAcum = G.DataStart;
            D->DataIntocmiriiAcum = DataDocumente;
            pe(d);
        }
    }
}

int NrPrimDocumentPropus()
{
    auto &lista = Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI;
    PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p(lista);
    int maxim = 0;
    for (const auto &d : lista.Lista())
        maxim = std::max(maxim, d->NR_INREGISTRARE_INT);
    return maxim + 1;
}

QString DataYMD(TDateTime d)
{
    const QDate q = d.ToDate();
    return QStringLiteral("%1-%2-%3").arg(q.year()).arg(q.month()).arg(q.day());
}

namespace {

struct TCuvinteFel
{
    const char *Fisier;
    const char *Titlu;
};

TCuvinteFel CuvinteFel(TFelDispozitie fel)
{
    switch (fel) {
    case fdAcordare: return {"Acordare_", "Dispozitie acordare "};
    case fdSuspendare: return {"Suspendare_", "Dispozitie suspendare "};
    case fdModificare: return {"Modificare_", "Dispozitie modificare "};
    case fdRepunere: return {"RepunereInPlata_", "Dispozitie repunere in plata "};
    case fdRepunereSiModificare: return {"RepunereInPlataSiModificare_", "Dispozitie repunere in plata si modificare "};
    case fdIncetare: return {"Incetare_", "Dispozitie incetare "};
    case fdNeacordare:
    case fdRespingere: break;
    }
    return {"Respingere_", "Dispozitie respingere "};
}

} // namespace

QString NumeFisierDispozitie(const TDispozitieCompusa &d, TDateTime DataDocumente)
{
    const QDate q = DataDocumente.ToDate();
    return QLatin1String(CuvinteFel(d.Fel).Fisier) + StabilesteTemeiulLegal(d.Dosar->TipDosar_INT).DenumireScurta +
           QLatin1Char('_') + d.Dosar->NumeSiPrenume + QStringLiteral("_%1_%2_%3.PDF").arg(q.day()).arg(q.month()).arg(q.year());
}

QString TitluDispozitie(const TDispozitieCompusa &d)
{
    return QLatin1String(CuvinteFel(d.Fel).Titlu) + StabilesteTemeiulLegal(d.Dosar->TipDosar_INT).DenumireScurta +
           QStringLiteral(" pentru ") + d.Dosar->NumeSiPrenume;
}

QString TitluDispozitiiLuna(TDateTime DataDocumente)
{
    const QDate q = DataDocumente.ToDate();
    return QStringLiteral("Dispozitiile primarului pentru luna ") + QLatin1String(NumeLuniRo[q.month() - 1]) +
           QLatin1Char(' ') + QString::number(q.year());
}

} // namespace UHelper_DispozitiaPrimarului_N
