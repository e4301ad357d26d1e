#pragma once

#include "core/util/TDateTime.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace UAsistentaInput {
class TComponentaFamilie;
struct TLinieAdeverinteFinante;
struct TLinieAdeverinteForteleDeMunca;
struct TLinieComponentaFamilie;
} // namespace UAsistentaInput

// A certificate's series, number, date and issuer; a certificate given to no household member
// also offers the members, the tax-office one requiring a choice.
class TAdaugaAdeverinta : public QDialog
{
    Q_OBJECT
public:
    QLineEdit *EDSerieDocument, *EDNumarDocument, *EDEmisaDe;
    QDateEdit *EDDataEliberarii;
    QLabel *LabelPersoana;
    QComboBox *CBPersoana;
    QPushButton *RzBitBtn1, *RzBitBtn2;

    // The member chosen after the prompt; none when the row is hidden or the prompt is chosen.
    UAsistentaInput::TLinieComponentaFamilie *PersoanaAleasa() const;
    TDateTime DataEliberarii() const;
    void RzBitBtn1Click();

    struct Rand
    {
        QString Serie, Numar, EmisaDe;
        TDateTime Data;
        bool FaraMembru;
    };
protected:
    TAdaugaAdeverinta(const char *nume, bool persoanaObligatorie, QWidget *parent);
    void Initializeaza(const Rand *r, const char *titluAdauga, const char *titluModifica,
                       UAsistentaInput::TComponentaFamilie *ComponentaFamilie);

private:
    bool m_persoanaObligatorie;
    QList<UAsistentaInput::TLinieComponentaFamilie *> m_membri;
};

class TAdaugaAdeverintaFinante : public TAdaugaAdeverinta
{
    Q_OBJECT
public:
    explicit TAdaugaAdeverintaFinante(QWidget *parent = nullptr);
    void InitializareForm(UAsistentaInput::TLinieAdeverinteFinante *AdeverintaFinante,
                          UAsistentaInput::TComponentaFamilie *ComponentaFamilie);
    UAsistentaInput::TLinieAdeverinteFinante *AdeverintaFinante = nullptr;
};

class TAdaugaAdeverintaForteleDeMunca : public TAdaugaAdeverinta
{
    Q_OBJECT
public:
    explicit TAdaugaAdeverintaForteleDeMunca(QWidget *parent = nullptr);
    void InitializareForm(UAsistentaInput::TLinieAdeverinteForteleDeMunca *AdeverintaForteleDeMunca,
                          UAsistentaInput::TComponentaFamilie *ComponentaFamilie);
    UAsistentaInput::TLinieAdeverinteForteleDeMunca *AdeverintaForteleDeMunca = nullptr;
};
