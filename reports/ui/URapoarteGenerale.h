#pragma once

#include <QDialog>
#include <functional>

class QAction;
class QFrame;
class QMenuBar;

// Frames of higher folders that the report window hosts; the folders fill them at start-up. While
// one is empty, its menu command stays disabled.
struct CadreRapoarteGenerale
{
    using Creare = std::function<QWidget *(QWidget *owner)>;
    Creare Export_PresAsJ_VMG;
    Creare Export_PresAsJ_AjutorulDeUrgenta;
    Creare ExportPresAsJ_AjutorulDeInmormantare;
    Creare Export_PresAsJ_AlocatiaComplementara;
    Creare Export_PresAsJ_AlocatiaMonoparentala;
    Creare Export_PresAsJ_AjutorulDeIncalzire;
    Creare ExportTotal;   // "Centralizat"
};
extern CadreRapoarteGenerale CadreRapoarte;

// "Rapoarte generale": every menu command replaces the hosted frame by a new one.
class TRapoarteGenerale : public QDialog
{
    Q_OBJECT

public:
    explicit TRapoarteGenerale(QWidget *parent = nullptr);

    // The command's action, by its component name ("Anexa171", "Contralizat1" ...).
    QAction *Comanda(const char *nume) const;
    // The hosted frame, or nullptr.
    QWidget *CadruGazduit() const;

    QMenuBar *MainMenu1;
    QFrame *RzPanel5;

private:
    void Gazduieste(const CadreRapoarteGenerale::Creare &creare);
};
