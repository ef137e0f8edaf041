// The journals folder: --dossier DIR, else the QJK_DOSSIER variable, else the user's documents
// folder + "/QJK".
#pragma once

#include <QString>
#include <QStringList>

namespace qjk::ui {

QString DossierJournaux(const QStringList& arguments);

}  // namespace qjk::ui
