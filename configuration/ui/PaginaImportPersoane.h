#pragma once

#include "PaginaConfigurare.h"

#include <functional>

class QLabel;
class QTabWidget;

// The persons-import frame of the imports subsystem, filled at start-up when that subsystem is built.
extern std::function<QWidget *()> FabricaImportPersoane;

// The notice shown instead of the import once the database holds persons; it blinks in red.
class TConfigFrame_ConfigurariSpecialeNuAmVoieSaImportPersoane : public QWidget
{
    Q_OBJECT
public:
    TConfigFrame_ConfigurariSpecialeNuAmVoieSaImportPersoane();
    QLabel *Label1 = nullptr;
};

// The special settings: the import of persons, offered only while the database holds none.
class TConfigFrame_ConfigurariSpeciale_Pg1 : public TConfigFrame
{
    Q_OBJECT
public:
    TConfigFrame_ConfigurariSpeciale_Pg1();
    void InitializareFrame() override;

    QTabWidget *PageControl1 = nullptr;
    bool ImportPermis() const { return m_importPermis; }

private:
    bool m_importPermis = false;
};
