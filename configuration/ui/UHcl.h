#pragma once

#include "PaginaConfigurare.h"
#include "core/util/Currency.h"
#include "datamodel/TRandUnic.h"

#include <set>
#include <vector>

#include <QString>
#include <array>

class QCheckBox;
class TKebNumEdit;

// The local council's values of the goods of section G for the working year, saved at every change.
class TConfigFrame_HCL_G : public TConfigFrame
{
    Q_OBJECT
public:
    TConfigFrame_HCL_G();
    void InitializareFrame() override;
    void Salveaza();
    // The edit of a CFG_HCL column; null for another name.
    TKebNumEdit *Edit(const QString &coloana) const;

    int an_curent = 0;
    bool InitializareInitiala = false;
    std::vector<TKebNumEdit *> Edituri;   // in the order of the section-G table
    // The values as the page last read or wrote them, and the edits typed in since: only these are
    // written, so that the values another administrator saved meanwhile stay.
    std::vector<Currency> Stocate;
    std::set<size_t> Tastate;
};

// Eight settings of CONFIGURARE that steer other parts, kept in step with the in-memory settings.
class TConfigFrame_AlteConfigurari : public TConfigFrame
{
    Q_OBJECT
public:
    TConfigFrame_AlteConfigurari();
    void InitializareFrame() override;
    void AmSchimbatCeva();
    void SetariImplicite();
    void RzBitBtn1Click();   // "Configurari implicite"

    // The eight settings as the row stores them, in the controls' order ("-1" for a NULL number).
    static constexpr size_t NrSetari = 8;
    using ValoriAlte = std::array<QString, NrSetari>;
    // What the page shows, as stored when it was filled or last saved: a save compares with it.
    ValoriAlte Afisate;
    ValoriAlte DinPagina() const;

    // The settings as stored when shown, with the row's version then: the row's guard writes the
    // clerk's changes only over these.
    UStructuriDate::RandUnicBaza::Copie Copia;
    bool PopulariInitiale = false;
    TKebNumEdit *RzNumericEdit1, *RzNumericEdit2, *KebNumEdit1;
    QCheckBox *RzCheckBox1, *RzCheckBox2, *RzCheckBox3, *RzCheckBox4, *RzCheckBox5;
    QPushButton *RzBitBtn1;

private:
    // The page, the cached row and the program's settings take in what is stored now.
    void ArataStocate();
    void IaInProgram(const ValoriAlte &stocate);
    // The controls show `v`; only those that differ from it unless `toate`.
    void Arata(const ValoriAlte &v, bool toate);
};
