#pragma once

#include "BazaDecizii.h"

#include "core/util/ServiciuMesaje.h"
#include "decisions/ui/PrevizualizareFaraTiparire.h"
#include "platform/ui/FerestreModale.h"
#include "reports/ui/IesireRaport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace testdecizii {

// The decisions fixture with the town hall configured for documents, the message service
// answered and the modal windows and previews recorded instead of shown.
class BazaDocumente : public BazaDecizii
{
protected:
    void SetUp() override
    {
        BazaDecizii::SetUp();
        ASSERT_TRUE(folder.isValid());
        // the clerk's remembered folder lands here, not in the user's settings
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, setari.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, setari.path());
        semnaturi();
        TCONFIGURARE &c = Cache->Configurari->CONFIGURARE;
        c.RANG = 4;
        c.DENUMIRE_UNITATE = QStringLiteral("Vlad");
        c.AN_CURENT = 2024;
        c.AM_CONFIGURARI_WEB = QStringLiteral("N");
        c.WEB_FORMAT = QStringLiteral("1");
        scrie([&](db::Query &q) { c.FaUpdate(q); });
        ArataPrevizualizareRaport = [this](const report::Report &, QWidget *) { ++previzualizari; };
        ArataPrevizualizareFaraTiparire = [this](const report::Report &, const QString &, QWidget *) {
            ++previzualizariFaraTiparire;
        };
    }
    // A file written whole, its folder made first.
    static void scrieFisier(const QString &cale, const QByteArray &continut)
    {
        QDir().mkpath(QFileInfo(cale).path());
        QFile f(cale);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(continut);
    }
    static QByteArray citeste(const QString &cale)
    {
        QFile f(cale);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void TearDown() override
    {
        ArataPrevizualizareRaport = [](const report::Report &, QWidget *) {};
        ArataPrevizualizareFaraTiparire = [](const report::Report &, const QString &, QWidget *) {};
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        BazaDecizii::TearDown();
    }

    void web(const QString &format, const QString &link = {})
    {
        TCONFIGURARE &c = Cache->Configurari->CONFIGURARE;
        c.AM_CONFIGURARI_WEB = QStringLiteral("D");
        c.WEB_FORMAT = format;
        c.WEB_LINK1_1 = link;
        scrie([&](db::Query &q) { c.FaUpdate(q); });
    }

    // The web copies go up to the test FTP server on 127.0.0.1:`port` too.
    void ftp(quint16 port)
    {
        TCONFIGURARE &c = Cache->Configurari->CONFIGURARE;
        c.FTP_LOCATIE = QStringLiteral("127.0.0.1:%1").arg(port);
        c.FTP_USER = QStringLiteral("primaria");
        c.FTP_PAROLA = QStringLiteral("p@rola");
        scrie([&](db::Query &q) { c.FaUpdate(q); });
    }

    // Three grants (the second holder a woman) and two suspensions of 1,000.00 and 234.50 lei.
    void treiAcordariDouaSuspendari()
    {
        const char *cnp[] = {"1800101000001", "6000101000001", "1800101000002"};
        for (int i = 0; i < 3; ++i) {
            const int p = persoana(QStringLiteral("Nou%1").arg(i), QStringLiteral("X"), QString::fromLatin1(cnp[i]));
            complet(p, 1, "A", 10 + i, Lei(300 + i), Lei(10));
        }
        const Currency sume[] = {Lei(1000), Currency::FromRaw(2345000)};
        for (int i = 0; i < 2; ++i) {
            const int p = persoana(QStringLiteral("Vechi%1").arg(i), QStringLiteral("Y"), QStringLiteral("2800101000001"));
            const int d = dosar(p, 4, "P", 20 + i, Lei(80), Lei(0));
            fisa(d, cerere(d), sume[i]);   // no inquiry in term: suspended with the new amount
        }
    }

    int64_t decizii() { return numar(QStringLiteral("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE STARE <> 'ASTEPTARE'")); }

    MesajeInregistrate mesaje;
    QTemporaryDir setari;
    QTemporaryDir folder;
    int previzualizari = 0;             // with a print
    int previzualizariFaraTiparire = 0;   // before the caller's commit
};

} // namespace testdecizii
