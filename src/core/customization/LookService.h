// Every profile's look in memory, stored as JSON in customization_rows.
#pragma once

#include "customization/Customization.h"

#include <QHash>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class AppDatabase;

class LookService {
public:
    explicit LookService(AppDatabase& database) : database_(database) {}
    LookService(const LookService&) = delete;
    LookService& operator=(const LookService&) = delete;

    // Reads every row; a row that is not a valid look is skipped. Throws DbError.
    QCoro::Task<> load();
    // The stored look, or the default look.
    Customization of(const QString& profileId) const;
    // Memory at once, then the row; a failed write throws with memory already changed.
    QCoro::Task<> save(QString profileId, Customization look);

private:
    AppDatabase& database_;
    QHash<QString, Customization> looks_;
};

} // namespace lunaroo
