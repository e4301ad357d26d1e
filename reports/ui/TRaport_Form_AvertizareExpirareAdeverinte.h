#pragma once

#include "CadruAvertizare.h"

// The certificates that reach the end of their validity within the chosen period; the tax-office
// and the employment-office twins differ in their table, title, note and signatures.
class TFRM_RaportAvertizareExpirareAdeverinte : public CadruAvertizare
{
public:
    void RzBitBtn1Click();   // "Tipareste"
    void GenereazaRaport();

    report::DataTable DSLiniiRaport;

protected:
    TFRM_RaportAvertizareExpirareAdeverinte(QWidget *parent, bool finante);

private:
    bool m_finante;
};

class TFRM_RaportAvertizareExpirareAdeverinteFinante : public TFRM_RaportAvertizareExpirareAdeverinte
{
public:
    explicit TFRM_RaportAvertizareExpirareAdeverinteFinante(QWidget *parent = nullptr)
        : TFRM_RaportAvertizareExpirareAdeverinte(parent, true) {}
};

class TFRM_RaportAvertizareExpirareAdeverindeForteleDeMunca : public TFRM_RaportAvertizareExpirareAdeverinte
{
public:
    explicit TFRM_RaportAvertizareExpirareAdeverindeForteleDeMunca(QWidget *parent = nullptr)
        : TFRM_RaportAvertizareExpirareAdeverinte(parent, false) {}
};

class TRaport_Form_AvertizareExpirareAdeverinteFinante : public FereastraAvertizare
{
public:
    explicit TRaport_Form_AvertizareExpirareAdeverinteFinante(QWidget *parent = nullptr);
    TFRM_RaportAvertizareExpirareAdeverinteFinante *FRM;
};

class TRaport_Form_AdeverinteEpxirare_ForteleDeMunca : public FereastraAvertizare
{
public:
    explicit TRaport_Form_AdeverinteEpxirare_ForteleDeMunca(QWidget *parent = nullptr);
    TFRM_RaportAvertizareExpirareAdeverindeForteleDeMunca *FRM;
};
