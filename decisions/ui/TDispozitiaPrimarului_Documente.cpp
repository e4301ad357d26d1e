#include "decisions/ui/TDispozitiaPrimarului_Documente.h"

#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "decisions/DocumenteDispozitii.h"
#include "decisions/SalvareDispozitii.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente_Raport.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/UKebEditors.h"
#include "reports/ui/IesireRaport.h"

#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace UHelper_DispozitiaPrimarului_N;

namespace {

const QDate DataGoala(1900, 1, 1);

QLabel *Eticheta(QWidget *parinte, const char *nume, const QString &text, const QRect &loc)
{
    auto *l = new QLabel(text, parinte);
    l->setObjectName(QLatin1String(nume));
    l->setGeometry(loc);
    return l;
}

} // namespace

TDispozitiaPrimarului_Documente::TDispozitiaPrimarului_Documente(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DispozitiaPrimarului_Documente"));
    setWindowTitle(QStringLiteral("Generare dispozitii"));
    setFixedSize(461, 310);

    Label1 = Eticheta(this, "Label1",
                      QStringLiteral("ATENTIE!!!\nContinuand aceasta procedura, programul va genera automat "
                                     "solutionare\npentru absolut toate dosarele care asteapta o decizie.\n\nAceasta "
                                     "operatiune poate dura cateva minute, va rugam asteptati.\n\nIn cele ce urmeaza, "
                                     "va rugam sa introduceti numarul primei decizii, urmand\nca programul sa "
                                     "incrementeze automat numarul documentelor, de asemenea,\nva rugam introduceti "
                                     "data cu care doriti sa se inregistreze deciziile."),
                      QRect(8, 8, 445, 170));
    Label1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Label1->setWordWrap(true);
    m_clipire = new QTimer(this);
    m_clipire->setInterval(600);
    connect(m_clipire, &QTimer::timeout, this, [this] {
        Label1->setStyleSheet(Label1->styleSheet().contains(QLatin1String("red"))
                                  ? QStringLiteral("color: #7f0000; font-weight: bold;")
                                  : QStringLiteral("color: red; font-weight: bold;"));
    });
    m_clipire->start();

    Label2 = Eticheta(this, "Label2", QStringLiteral("Numarul primei decizii:"), QRect(40, 192, 180, 22));
    NrPrimDocument = new TKebNumEdit(this);
    NrPrimDocument->setObjectName(QStringLiteral("NrPrimDocument"));
    NrPrimDocument->SetNrCifreDupaVirgula(0);
    NrPrimDocument->SetNoDots(true);
    NrPrimDocument->setGeometry(230, 190, 150, 24);
    Label3 = Eticheta(this, "Label3", QStringLiteral("Data generarii:"), QRect(40, 226, 180, 22));
    DataDocumente = new QDateEdit(this);
    DataDocumente->setObjectName(QStringLiteral("DataDocumente"));
    DataDocumente->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DataDocumente->setCalendarPopup(true);
    DataDocumente->setMinimumDate(DataGoala);
    DataDocumente->setSpecialValueText(QStringLiteral(" "));
    DataDocumente->setGeometry(230, 224, 150, 24);

    RzBitBtn1 = new QPushButton(QStringLiteral("Genereaza"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setDefault(true);
    RzBitBtn1->setGeometry(150, 270, 100, 28);
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setGeometry(260, 270, 100, 28);
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });

    FormCreate();
}

void TDispozitiaPrimarului_Documente::FormCreate()
{
    TipDocumentEmis = tdeNimic;
    NrPrimDocument->SetFaraZecimale(NrPrimDocumentPropus());
    SeteazaDataDocumente(TDateTime::FromDate(QDate::currentDate()));
    CentreazaForma(this);
}

void TDispozitiaPrimarului_Documente::InitializareForm(db::Query *Q1, db::Query *Q2, db::Query *Q3,
                                                       TListaDosare *Lista)
{
    Q1_Loco = Q1;
    Q2_Loco = Q2;
    Q3_Loco = Q3;
    ListaDosareN = Lista;
}

int TDispozitiaPrimarului_Documente::NumarPrimDocument() const
{
    return NrPrimDocument->Text().trimmed().isEmpty() ? 0 : int(NrPrimDocument->FaraZecimale());
}

void TDispozitiaPrimarului_Documente::SeteazaDataDocumente(TDateTime d)
{
    DataDocumente->setDate(d == TDateTime() ? DataGoala : d.ToDate());
}

TDateTime TDispozitiaPrimarului_Documente::DataDocumenteAleasa() const
{
    const QDate d = DataDocumente->date();
    return !d.isValid() || d <= DataGoala ? TDateTime() : TDateTime::FromDate(d);
}

void TDispozitiaPrimarului_Documente::RzBitBtn1Click()
{
    if (NrPrimDocument->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Nu ati specificat un numarul primului document din lista"), TipMesaj::Eroare,
                   {ButonMesaj::Ok});
        return;
    }
    if (DataDocumenteAleasa() == TDateTime()) {
        MessageDlg(QStringLiteral("Nu ati specificat data generarii!"), TipMesaj::Eroare, {ButonMesaj::Ok});
        return;
    }
    TipDocumentEmis = tdeToate;
    const TDateTime data = DataDocumenteAleasa();
    GenereazaRaport(Q1_Loco, Q2_Loco, Q3_Loco, data, false, true);
    const bool cuTranzactiaApelantului = Q1_Loco && Q2_Loco && Q3_Loco;
    if (cuTranzactiaApelantului)
        GenereazaRaport(Q1_Loco, Q2_Loco, Q3_Loco, data, true, true);
    else if (!CoadaPublicare.Goala())
        CoadaPublicare.Publica(TSetariPublicare::DinConfigurare());   // our own transaction is committed
    accept();
}

void TDispozitiaPrimarului_Documente::RzBitBtn2Click()
{
    reject();
}

void TDispozitiaPrimarului_Documente::GenereazaRaport(db::Query *Q1, db::Query *Q2, db::Query *Q3,
                                                      TDateTime DataOperatiunii, bool AscundDatele_GDPR, bool)
{
    LocatieSalvarePDF = LocatieSalvare;
    const UStructuriDate::TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
    const QString formatWeb = cfg.WEB_FORMAT.trimmed();
    if (AscundDatele_GDPR) {
        if (cfg.AM_CONFIGURARI_WEB != QLatin1String("D"))
            return;
        QDir().mkpath(LocatieSalvarePDF + QStringLiteral("/OnLine"));
    }
    const TDateTime data = TDateTime::FromDate(DataOperatiunii.ToDate());
    const QString ymd = DataYMD(data);

    const TSalvareDispozitii salvare(*ListaDosareN, NumarPrimDocument(), data);
    TDispozitiaPrimarului_Documente_Raport raport;
    raport.IncarcaSiglele();
    raport.ScrieAntet(AntetDispozitii(data));
    salvare.Compune(AscundDatele_GDPR, [&](const TDispozitieCompusa &d) {
        raport.AdaugaDispozitie(d);
        if (AscundDatele_GDPR && formatWeb != QLatin1String("2")) {
            const QString nume = NumeFisierDispozitie(d, data);
            raport.PublicaDocumentul(LocatieSalvarePDF + QStringLiteral("/OnLine/") + nume, nume, ymd,
                                     TitluDispozitie(d), &CoadaPublicare);
        }
    });

    const QString numeComasat = QStringLiteral("Dispozitii_") + ymd + QStringLiteral(".PDF");
    if (!AscundDatele_GDPR) {
        salvare.Salveaza(Q1, Q2, Q3);
        if (!LocatieSalvarePDF.isEmpty()) {
            ArataPrevizualizareRaport(raport.Raport, this);
            QDir().mkpath(LocatieSalvarePDF + QStringLiteral("/Dispozitii/Comasate"));
            // the print file holds addresses and CNPs: it stays on this computer
            raport.PublicaDocumentul(LocatieSalvarePDF + QStringLiteral("/Dispozitii/Comasate/") + numeComasat,
                                     numeComasat, ymd, TitluDispozitiiLuna(data), nullptr);
        }
    } else if (formatWeb != QLatin1String("1")) {
        QDir().mkpath(LocatieSalvarePDF + QStringLiteral("/Dispozitii/OnLine"));
        raport.PublicaDocumentul(LocatieSalvarePDF + QStringLiteral("/Dispozitii/OnLine/") + numeComasat, numeComasat,
                                 ymd, TitluDispozitiiLuna(data), &CoadaPublicare);
    }
}
