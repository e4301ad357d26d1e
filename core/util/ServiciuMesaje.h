#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Every message box of the system goes through one service: the program
// installs the window one, tests install a recorder that answers for the clerk.
enum class TipMesaj { Informatie, Avertisment, Eroare, Confirmare };

enum class ButonMesaj { Ok, Da, Nu, Renunt };

struct MesajAfisat
{
    TipMesaj Tip;
    QString Text;
    QList<ButonMesaj> Butoane;
};

class ServiciuMesaje
{
public:
    virtual ~ServiciuMesaje() = default;
    virtual ButonMesaj Arata(const MesajAfisat &mesaj) = 0;
};

// The service in use; without one installed, messages go to the recorder below,
// which answers the first button.
ServiciuMesaje &Mesaje();
void InstaleazaServiciuMesaje(ServiciuMesaje *serviciu);   // nullptr: back to the default

// Plain message with "OK".
void ShowMessage(const QString &text);
// A question; returns the button chosen.
ButonMesaj MessageDlg(const QString &text, TipMesaj tip, const QList<ButonMesaj> &butoane);
// Yes/no question: true for "Da".
bool Intreaba(const QString &text);

// Records every message and answers from a queue (then with the first button).
class InregistratorMesaje : public ServiciuMesaje
{
public:
    ButonMesaj Arata(const MesajAfisat &mesaj) override;
    void RaspundeCu(ButonMesaj raspuns) { m_raspunsuri.append(raspuns); }
    const QList<MesajAfisat> &Afisate() const { return m_afisate; }
    QStringList Texte() const;
    void Goleste() { m_afisate.clear(); m_raspunsuri.clear(); }

private:
    QList<MesajAfisat> m_afisate;
    QList<ButonMesaj> m_raspunsuri;
};

// Installs a recorder for the lifetime of a test scope.
class MesajeInregistrate
{
public:
    MesajeInregistrate() { InstaleazaServiciuMesaje(&Inregistrator); }
    ~MesajeInregistrate() { InstaleazaServiciuMesaje(nullptr); }
    InregistratorMesaje Inregistrator;
};
