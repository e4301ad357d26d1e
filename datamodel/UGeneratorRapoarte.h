/*
 * Defines the interface of a report command, one concrete command and the list that owns the
 * commands. The list is walked with Count() and operator[], and each command answers for its own
 * labels, images and availability.
 */
#pragma once

#include <QString>
#include <memory>
#include <vector>

class QWidget;

// A report command: its menu labels, images and availability, and the report it makes.
class TComandaGenerica
{
public:
    // Needed because the list deletes commands through pointers to this base.
    virtual ~TComandaGenerica() = default;
    virtual QString EtichetaRaport_General();
    virtual QString EtichetaRaport_Individ();
    virtual bool OkLaIndivid() { return true; }
    virtual bool OkLaGeneral() { return true; }
    virtual int IndexImagine_Individ() { return 0; }
    virtual int IndexImagine_General() { return 0; }
    virtual void GenereazaRaport(int id_persoana, QWidget *StartForm);
    // Appears in the errors for missing label overrides; a subclass that keeps this default is
    // reported under the base name.
    virtual QString NumeClasa() const { return QStringLiteral("TComandaGenerica"); }
};

class TListaPersoanelorInregistrate : public TComandaGenerica
{
public:
    QString EtichetaRaport_General() override;
    QString EtichetaRaport_Individ() override;
    int IndexImagine_Individ() override { return -1; }
    int IndexImagine_General() override { return -1; }
    void GenereazaRaport(int id_persoana, QWidget *StartForm) override;
    QString NumeClasa() const override { return QStringLiteral("TListaPersoanelorInregistrate"); }
};

class TListaComandaGenerica
{
public:
    void Add(std::unique_ptr<TComandaGenerica> X) { m_comenzi.push_back(std::move(X)); }
    void InitLista();
    void StabilesteAnCurent(int AnCurent);
    int Count() const { return static_cast<int>(m_comenzi.size()); }
    // at() throws std::out_of_range on a bad index; a negative one becomes a huge size_t and
    // throws as well.
    TComandaGenerica &operator[](int i) const { return *m_comenzi.at(static_cast<size_t>(i)); }

private:
    std::vector<std::unique_ptr<TComandaGenerica>> m_comenzi;
};

// Created and filled by the start-up loader.
extern std::unique_ptr<TListaComandaGenerica> ListaComandaGenerica;
