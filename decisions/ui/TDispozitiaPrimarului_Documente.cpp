#include "decisions/ui/TDispozitiaPrimarului_Documente.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "decisions/DocumenteDispozitii.h"
#include "decisions/SalvareDispozitii.h"
#include "decisions/SalvareNesigura.h"
#include "decisions/TitulariDispozitii.h"
#include "decisions/ui/PrevizualizareFaraTiparire.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente_Raport.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/report/Output.h"
#include "platform/ui/UKebEditors.h"
#include "reports/ui/IesireRaport.h"

#include <QDateEdit>
#include <algorithm>
#include <utility>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace UHelper_DispozitiaPrimarului_N;

namespace {

// The folders of `cale` not there yet, deepest first.
QStringList FoldereLipsa(const QString &cale)
{
    QStringList lipsa;
    for (QString d = QDir::cleanPath(cale); !d.isEmpty() && !QFileInfo::exists(d);) {
        lipsa << d;
        const QString parinte = QFileInfo(d).path();
        if (parinte == d)
            break;
        d = parinte;
    }
    return lipsa;
}

const QDate DataGoala(1900, 1, 1);

constexpr int LatimeFereastra = 461;
constexpr int Inaltime = 310;
constexpr int InaltimeCuDosar = 344;   // the clerk's folder row

// A name beside an earlier run's file of the same day ("…_2.PDF"): that file keeps the decisions it holds.
QString NumeNou(const QString &dosar, const QString &nume)
{
    QSet<QString> folosite = NumeFolosite(dosar);
    return NumeFisierNefolosit(nume, folosite);
}

// A web copy waits with the name it was made from: where the site already holds its name, it takes
// that name's next suffix, as it does in the folder.
void PublicaCopiaWeb(TDispozitiaPrimarului_Documente_Raport &raport, const QString &dosar, const QString &baza,
                     QSet<QString> &folosite, const QString &ymd, const QString &titlu, TCoadaPublicare &coada)
{
    const QString nume = NumeFisierNefolosit(baza, folosite);
    TCoadaPublicare scrisa;
    raport.PublicaDocumentul(dosar + QLatin1Char('/') + nume, nume, ymd, titlu, &scrisa);
    for (TDocumentPublicat d : scrisa.Documente()) {
        d.NumeDeBaza = baza;
        coada.Adauga(d);
    }
}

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
    // the warning shows whole in the clerk's font: what it needs beyond its box moves the rows below down
    Label1->ensurePolished();
    const int plus = std::max(0, Label1->heightForWidth(Label1->width()) - Label1->height());
    Label1->resize(Label1->width(), Label1->height() + plus);
    setFixedSize(LatimeFereastra, Inaltime + plus);
    m_clipire = new QTimer(this);
    m_clipire->setInterval(600);
    connect(m_clipire, &QTimer::timeout, this, [this] {
        Label1->setStyleSheet(Label1->styleSheet().contains(QLatin1String("red"))
                                  ? QStringLiteral("color: #7f0000; font-weight: bold;")
                                  : QStringLiteral("color: red; font-weight: bold;"));
    });
    m_clipire->start();

    Label2 = Eticheta(this, "Label2", QStringLiteral("Numarul primei decizii:"), QRect(40, 192 + plus, 180, 22));
    NrPrimDocument = new TKebNumEditLimitat(this, 9);   // read as an int: every 9-digit number fits
    NrPrimDocument->setObjectName(QStringLiteral("NrPrimDocument"));
    NrPrimDocument->SetNrCifreDupaVirgula(0);
    NrPrimDocument->SetNoDots(true);
    NrPrimDocument->setGeometry(230, 190 + plus, 150, 24);
    Label3 = Eticheta(this, "Label3", QStringLiteral("Data generarii:"), QRect(40, 226 + plus, 180, 22));
    DataDocumente = new QDateEdit(this);
    DataDocumente->setObjectName(QStringLiteral("DataDocumente"));
    DataDocumente->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DataDocumente->setCalendarPopup(true);
    DataDocumente->setMinimumDate(DataGoala);
    DataDocumente->setSpecialValueText(QStringLiteral(" "));
    DataDocumente->setGeometry(230, 224 + plus, 150, 24);

    Label4 = Eticheta(this, "Label4", QStringLiteral("Dosarul pentru PDF:"), QRect(40, 260 + plus, 126, 22));
    LocatiePDF = new QLineEdit(this);
    LocatiePDF->setObjectName(QStringLiteral("LocatiePDF"));
    LocatiePDF->setGeometry(170, 258 + plus, 210, 24);
    AlegeLocatia = new QPushButton(QStringLiteral("..."), this);
    AlegeLocatia->setObjectName(QStringLiteral("AlegeLocatia"));
    AlegeLocatia->setGeometry(384, 258 + plus, 30, 24);
    for (QWidget *w : {static_cast<QWidget *>(Label4), static_cast<QWidget *>(LocatiePDF),
                       static_cast<QWidget *>(AlegeLocatia)})
        w->hide();
    AlegeDosarul = [](QWidget *parinte, const QString &inceput) {
        return QFileDialog::getExistingDirectory(parinte, QStringLiteral("Dosarul in care se scriu dispozitiile"),
                                                 inceput);
    };
    connect(AlegeLocatia, &QPushButton::clicked, this, [this] {
        const QString ales = AlegeDosarul ? AlegeDosarul(this, LocatiePDF->text()) : QString();
        if (!ales.isEmpty())
            LocatiePDF->setText(QDir::toNativeSeparators(ales));
    });

    RzBitBtn1 = new QPushButton(QStringLiteral("Genereaza"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setDefault(true);
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn1->setGeometry(150, Inaltime + plus - 40, 100, 28);
    RzBitBtn2->setGeometry(260, Inaltime + plus - 40, 100, 28);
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
    // the monthly closing brings its folder and its transaction; the clerk chooses where the PDF goes
    m_alFunctionarului = !(Q1 && Q2 && Q3) && LocatieSalvare.isEmpty();
    for (QWidget *w : {static_cast<QWidget *>(Label4), static_cast<QWidget *>(LocatiePDF),
                       static_cast<QWidget *>(AlegeLocatia)})
        w->setVisible(m_alFunctionarului);
    const int inaltime = (m_alFunctionarului ? InaltimeCuDosar : Inaltime) + LocatiePDF->y() - 258;
    setFixedSize(LatimeFereastra, inaltime);
    RzBitBtn1->move(RzBitBtn1->x(), inaltime - 40);
    RzBitBtn2->move(RzBitBtn2->x(), inaltime - 40);
    if (m_alFunctionarului && LocatiePDF->text().isEmpty()) {
        try {
            LocatiePDF->setText(LocatieDispozitiiPDF().Citeste());
        } catch (const EroareAplicatie &) {
            // nothing remembered that can be read: the clerk chooses
        }
    }
}

bool TDispozitiaPrimarului_Documente::PregatesteDosarulPDF()
{
    QString dosar = LocatiePDF->text().trimmed();
    if (dosar.isEmpty() && AlegeDosarul) {
        dosar = AlegeDosarul(this, QString()).trimmed();
        LocatiePDF->setText(QDir::toNativeSeparators(dosar));
    }
    const QString nimic = QStringLiteral("Nu a fost emisa si nu a fost salvata nicio dispozitie.");
    if (dosar.isEmpty()) {
        MessageDlg(QStringLiteral("Nu ati ales dosarul in care se scrie fisierul PDF al dispozitiilor.\n") + nimic,
                   TipMesaj::Eroare, {ButonMesaj::Ok});
        return false;
    }
    dosar = QDir::fromNativeSeparators(dosar);
    m_foldereNoi = FoldereLipsa(dosar + QStringLiteral("/Dispozitii/Comasate"));
    if (!QDir().mkpath(dosar + QStringLiteral("/Dispozitii/Comasate"))) {
        MessageDlg(QStringLiteral("Nu pot crea dosarul \"%1\".\n").arg(QDir::toNativeSeparators(dosar)) + nimic,
                   TipMesaj::Eroare, {ButonMesaj::Ok});
        return false;
    }
    try {
        LocatieDispozitiiPDF().Scrie(QDir::toNativeSeparators(dosar));
    } catch (const EroareAplicatie &) {
        // not remembered: the clerk chooses again next time
    }
    LocatieSalvare = dosar;
    return true;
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
    if (m_alFunctionarului && !PregatesteDosarulPDF())
        return;
    TipDocumentEmis = tdeToate;
    m_salvareRegasita.clear();
    RefuzSalvare = nullptr;
    // the decisions name their holders as saved now, not as when the lists were built
    RecitesteTitularii(*ListaDosareN);
    const TDateTime data = DataDocumenteAleasa();
    const bool cuTranzactiaApelantului = Q1_Loco && Q2_Loco && Q3_Loco;
    const auto stergeFoldereleNoi = [this] {
        for (const QString &d : std::exchange(m_foldereNoi, {}))
            QDir().rmdir(d);
    };
    try {
        GenereazaRaport(Q1_Loco, Q2_Loco, Q3_Loco, data, false, true);
    } catch (const EroareAnDeLucruSchimbat &e) {
        stergeFoldereleNoi();
        // these lists can never be saved now: the window closes; inside a closing the closing tells why
        if (!cuTranzactiaApelantului)
            MessageDlg(MesajEroare(e), TipMesaj::Eroare, {ButonMesaj::Ok});
        reject();
        return;
    } catch (const std::exception &e) {
        // a refused save leaves the clerk's folder as it found it: the folders it made go, when empty
        stergeFoldereleNoi();
        // the caller's run cannot go on under that account, right or version: it undoes it all and tells why
        if (!cuTranzactiaApelantului || !EsteRefuzDeScriere(e))
            throw;
        RefuzSalvare = std::current_exception();
        reject();
        return;
    } catch (...) {
        stergeFoldereleNoi();
        throw;
    }
    m_foldereNoi.clear();
    if (cuTranzactiaApelantului)
        GenereazaRaport(Q1_Loco, Q2_Loco, Q3_Loco, data, true, true);
    else if (!CoadaPublicare.Goala())
        CoadaPublicare.Publica(TSetariPublicare::DinConfigurare());   // our own transaction is committed
    const QString regasita = m_salvareRegasita.isEmpty() ? QString() : m_salvareRegasita + QStringLiteral("\n\n");
    if (m_alFunctionarului)
        MessageDlg(regasita + RezumatDispozitii(*ListaDosareN, CaleFisierPDF), TipMesaj::Informatie,
                   {ButonMesaj::Ok});
    else if (!m_salvareRegasita.isEmpty())
        MessageDlg(m_salvareRegasita, TipMesaj::Informatie, {ButonMesaj::Ok});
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
    // as the settings page stores it: "1" one combined web file, "2" one web file per decision; a value
    // never chosen keeps both steps (the combined file then holds nothing and is not written)
    const QString formatWeb = cfg.WEB_FORMAT.trimmed();
    const bool webPeDispozitie = formatWeb != QLatin1String("1");
    const bool webComasat = formatWeb != QLatin1String("2");
    if (AscundDatele_GDPR) {
        if (cfg.AM_CONFIGURARI_WEB != QLatin1String("D"))
            return;
        QDir().mkpath(LocatieSalvarePDF + QStringLiteral("/OnLine"));
    }
    const TDateTime data = TDateTime::FromDate(DataOperatiunii.ToDate());
    const QString ymd = DataYMD(data);

    TSalvareDispozitii salvare(*ListaDosareN, NumarPrimDocument(), data);
    // the save's numbers on the server, known before its commit: a commit whose answer is lost is read
    // back only once that transaction has ended
    TTranzactieSalvata salvarea;
    salvare.InainteDeCommit = [&] {
        salvarea = NumereleTranzactiei(*GlobalTR);
        if (InainteDeCommit)
            InainteDeCommit();
    };
    const auto hartie = std::make_shared<TDispozitiaPrimarului_Documente_Raport>();
    TDispozitiaPrimarului_Documente_Raport &raport = *hartie;
    raport.IncarcaSiglele();
    raport.ScrieAntet(AntetDispozitii(data));
    // one file each, even for holders of one name, and never over an earlier run's copy: the site
    // announced that one for its own decision (the publication checks the site's names too)
    QSet<QString> numeWeb;
    if (AscundDatele_GDPR)
        numeWeb = NumeFolosite(LocatieSalvarePDF + QStringLiteral("/OnLine"));
    salvare.Compune(AscundDatele_GDPR, [&](const TDispozitieCompusa &d) {
        raport.AdaugaDispozitie(d);
        if (AscundDatele_GDPR && webPeDispozitie)
            PublicaCopiaWeb(raport, LocatieSalvarePDF + QStringLiteral("/OnLine"), NumeFisierDispozitie(d, data),
                            numeWeb, ymd, TitluDispozitie(d), CoadaPublicare);
    });

    const QString numeComasat = QStringLiteral("Dispozitii_") + ymd + QStringLiteral(".PDF");
    const QString comasate = LocatieSalvarePDF + QStringLiteral("/Dispozitii/Comasate");
    if (!AscundDatele_GDPR) {
        CaleFisierPDF.clear();
        DeTiparitDupaCommit.reset();
        if (LocatieSalvarePDF.isEmpty()) {
            salvare.Salveaza(Q1, Q2, Q3);
        } else if (Q1 && Q2 && Q3) {
            // the clerk was waited for at this window: the caller's transaction asks its check again
            Q1->Tr().CheckWritesAgain();
            salvare.Salveaza(Q1, Q2, Q3);
            raport.Raport.title = TitluDispozitiiLuna(data);
            // the caller may still take them back: read here, printed only after its commit
            ArataPrevizualizareFaraTiparire(raport.Raport, NotaDispozitiiNesalvate(), this);
            // and again after the preview, before the caller writes on
            Q1->Tr().CheckWritesAgain();
            if (raport.NrDispozitii() > 0) {
                QDir().mkpath(comasate);
                // the print file holds addresses and CNPs: it stays on this computer; a month closed again
                // keeps the print of its first closing. A rollback of the caller takes it back.
                CaleFisierPDF = comasate + QLatin1Char('/') + NumeNou(comasate, numeComasat);
                report::WritePdf(raport.Raport, CaleFisierPDF);
                DeTiparitDupaCommit = hartie;
            }
        } else {
            // the save commits at once: the file is written first and taken back when the save fails, so
            // that no decision is saved without its document and no document stands for unsaved decisions
            QDir().mkpath(comasate);
            const QString cale = comasate + QLatin1Char('/') + NumeNou(comasate, numeComasat);
            raport.Raport.title = TitluDispozitiiLuna(data);
            report::WritePdf(raport.Raport, cale);
            try {
                salvare.Salveaza(Q1, Q2, Q3);
            } catch (const db::CommitOutcomeUnknownError &) {
                // the server may have kept the save: asked again, it decides whether the file stays
                const std::vector<TDispozitieNumerotata> dispozitii = DispozitiiNumerotate(*ListaDosareN);
                const TCitireInapoi r = DispozitiiInBaza(*GlobalTR->Db(), dispozitii, salvarea);
                const QString mesaj = MesajSalvareNesiguraDispozitii(r, dispozitii, cale);
                if (r == TCitireInapoi::Nesalvata)
                    QFile::remove(cale);
                // saved perhaps: a second press would save the same decisions again
                if (r == TCitireInapoi::Necunoscuta)
                    RzBitBtn1->setEnabled(false);
                if (r != TCitireInapoi::Salvata)
                    throw EroareAplicatie(mesaj);
                m_salvareRegasita = mesaj;
            } catch (...) {
                QFile::remove(cale);
                throw;
            }
            CaleFisierPDF = cale;
            ArataPrevizualizareRaport(raport.Raport, this);
        }
    } else if (webComasat) {
        const QString online = LocatieSalvarePDF + QStringLiteral("/Dispozitii/OnLine");
        QDir().mkpath(online);
        QSet<QString> folosite = NumeFolosite(online);
        PublicaCopiaWeb(raport, online, numeComasat, folosite, ymd, TitluDispozitiiLuna(data), CoadaPublicare);
    }
}

QString NotaDispozitiiNesalvate()
{
    return QStringLiteral("Dispozitiile de mai jos nu sunt inca salvate: se salveaza odata cu inchiderea lunii, dupa "
                          "care vi se arata din nou, pentru tiparire. De aici nu se tipareste nimic.");
}

void TiparesteDuplicatulDispozitiei(int ID_DISPOZITIE, QWidget *parinte, const QString &CalePdf)
{
    const auto d = DuplicatDispozitie(ID_DISPOZITIE);
    TDispozitiaPrimarului_Documente_Raport raport;
    raport.IncarcaSiglele();
    raport.ScrieAntet(d->Antet);
    raport.AdaugaDispozitie(d->Dispozitie);
    raport.Raport.title = QStringLiteral("Dispozitia nr. %1 din %2").arg(d->Dispozitie.nr_dispozitie,
                                                                         d->Dispozitie.data_dispozitie);
    if (CalePdf.isEmpty())
        ArataPrevizualizareRaport(raport.Raport, parinte);
    else
        report::WritePdf(raport.Raport, CalePdf);
}
