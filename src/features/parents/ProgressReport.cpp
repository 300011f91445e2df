#include "ProgressReport.h"

#include "content/EmojiArt.h"
#include "history/HistoryCharts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <filesystem>
#include <stdexcept>

namespace lunaroo::report {

namespace {

constexpr int kDpi = 300;
constexpr double mm(double millimetres)
{
    return millimetres * kDpi / 25.4;
}

const QColor kInk(0x33, 0x2E, 0x3C);
const QColor kMuted(0x6B, 0x65, 0x78);
const QColor kLine(0xE2, 0xDC, 0xEA);
const QColor kConsolidated(0xFF, 0x9F, 0x43);
const QColor kLearned(0x69, 0xB2, 0x59);
const QColor kTime(0x4F, 0xC3, 0xE6);

// Draws the pages; a page ends when what comes next would not fit whole.
class Pages {
public:
    Pages(QPdfWriter& writer, QPainter& painter, const ProgressReportData& data)
        : writer_(writer), painter_(painter), data_(data)
    {
        const QRect page = painter.viewport();
        area_ = QRectF(mm(15), mm(15), page.width() - mm(30), page.height() - mm(30) - mm(8));
        y_ = area_.top();
    }

    QFont font(double points, QFont::Weight weight = QFont::Normal) const
    {
        QFont font(data_.fontFamily);
        font.setPixelSize(int(points * kDpi / 72.0));
        font.setWeight(weight);
        // A ligature ("fi" in "Sofia") is written as one glyph that a viewer's search and copy
        // read as U+FB01: the report's words are written letter by letter.
        font.setStyleStrategy(QFont::PreferNoShaping);
        return font;
    }

    // Room for `height` more on this page, or a new page.
    void need(double height)
    {
        if (y_ + height <= area_.bottom())
            return;
        footer();
        writer_.newPage();
        ++pages_;
        y_ = area_.top();
    }

    double text(const QString& text, double points, const QColor& colour,
                QFont::Weight weight = QFont::Normal, double gapAfter = mm(1.5))
    {
        const QFont f = font(points, weight);
        const QFontMetricsF metrics(f);
        const QRectF bounds =
            metrics.boundingRect(QRectF(0, 0, area_.width(), 1e6), Qt::TextWordWrap, text);
        need(bounds.height());
        painter_.setFont(f);
        painter_.setPen(colour);
        painter_.drawText(QRectF(area_.left(), y_, area_.width(), bounds.height()),
                          Qt::TextWordWrap, text);
        y_ += bounds.height() + gapAfter;
        return bounds.height();
    }

    void picture(const QImage& image, const QString& emoji, const QRectF& box)
    {
        if (!image.isNull()) {
            const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
            const QRectF target(box.center().x() - size.width() / 2,
                                box.center().y() - size.height() / 2, size.width(), size.height());
            painter_.drawImage(target, image);
            return;
        }
        QFont f = font(box.height() * 72.0 / kDpi * 0.7);
        f.setStyleStrategy(QFont::PreferDefault); // an emoji's sequence needs its shaping
        painter_.setFont(f);
        painter_.setPen(kInk);
        painter_.drawText(box, Qt::AlignCenter, emoji);
    }

    void header()
    {
        const double size = mm(22);
        picture(data_.avatar, data_.avatarEmoji, QRectF(area_.left(), y_, size, size));
        const double left = area_.left() + size + mm(5);
        const QLocale locale(data_.locale);
        painter_.setPen(kInk);
        painter_.setFont(font(22, QFont::Bold));
        painter_.drawText(QRectF(left, y_, area_.right() - left, mm(10)),
                          Qt::AlignLeft | Qt::AlignVCenter, data_.childName);
        painter_.setPen(kMuted);
        painter_.setFont(font(11));
        const QString period =
            QCoreApplication::translate("ProgressReport", "Lunaroo report, %1 to %2")
                .arg(locale.toString(data_.from, QStringLiteral("d MMMM yyyy")),
                     locale.toString(data_.to, QStringLiteral("d MMMM yyyy")));
        painter_.drawText(QRectF(left, y_ + mm(10), area_.right() - left, mm(6)),
                          Qt::AlignLeft | Qt::AlignVCenter, period);
        QString learning =
            QCoreApplication::translate("ProgressReport", "Learning: %1").arg(data_.language);
        if (!data_.weekLine.isEmpty())
            learning += QStringLiteral(" · ") + data_.weekLine;
        painter_.drawText(QRectF(left, y_ + mm(16), area_.right() - left, mm(6)),
                          Qt::AlignLeft | Qt::AlignVCenter, learning);
        y_ += size + mm(5);

        const QStringList figures{
            QCoreApplication::translate("ProgressReport", "%n star(s)", nullptr, data_.stars),
            QCoreApplication::translate("ProgressReport", "%n sticker(s)", nullptr, data_.stickers),
            QCoreApplication::translate("ProgressReport", "%n mission(s) done", nullptr,
                                        int(data_.missions.size())),
            QCoreApplication::translate("ProgressReport", "%n word(s) learned or consolidated",
                                        nullptr, int(data_.words.size())),
        };
        const double boxWidth = (area_.width() - mm(4) * 3) / 4;
        for (int i = 0; i < figures.size(); ++i) {
            const QRectF box(area_.left() + i * (boxWidth + mm(4)), y_, boxWidth, mm(14));
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(QColor(0xF4, 0xF0, 0xFA));
            painter_.drawRoundedRect(box, mm(3), mm(3));
            painter_.setPen(kInk);
            painter_.setFont(font(11, QFont::DemiBold));
            painter_.drawText(box.adjusted(mm(2), 0, -mm(2), 0), Qt::AlignCenter | Qt::TextWordWrap,
                              figures.at(i));
        }
        y_ += mm(14) + mm(7);
    }

    void chart(const QString& title, const QString& reading, double height, bool bars)
    {
        need(mm(16) + height + (bars ? 0 : mm(6)));
        text(title, 14, kInk, QFont::Bold, mm(1));
        text(reading, 10.5, kMuted, QFont::Normal, mm(2));
        const QRectF box(area_.left(), y_, area_.width(), height);
        const charts::Look look{kMuted, kLine, QColor(0xE5, 0x39, 0x35), font(9)};
        if (bars) {
            QList<double> minutes;
            for (const auto& day : data_.days)
                minutes.append(day.minutes);
            charts::paintBars(
                painter_, box, data_.dayLabels,
                {QCoreApplication::translate("ProgressReport", "Minutes"), kTime, minutes},
                data_.limitMinutes,
                QCoreApplication::translate("ProgressReport", "Limit: %n minute(s)", nullptr,
                                            data_.limitMinutes),
                look);
        } else {
            QList<double> learned;
            QList<double> consolidated;
            for (const auto& week : data_.weeks) {
                learned.append(week.learned);
                consolidated.append(week.consolidated);
            }
            const QList<charts::Series> stacked{
                {QCoreApplication::translate("ProgressReport", "Learned"), kLearned, learned},
                {QCoreApplication::translate("ProgressReport", "Consolidated"), kConsolidated,
                 consolidated}};
            charts::paintArea(painter_, box, data_.weekLabels, stacked, look);
            y_ += height + mm(2);
            legend(stacked);
            y_ += mm(5);
            return;
        }
        y_ += height + mm(7);
    }

    // What each colour of a picture stands for, in a row under it.
    void legend(const QList<charts::Series>& series)
    {
        const QFont f = font(9.5);
        const QFontMetricsF metrics(f);
        painter_.setFont(f);
        double x = area_.left();
        const double swatch = mm(3.5);
        for (const charts::Series& one : series) {
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(one.colour);
            painter_.drawRoundedRect(
                QRectF(x, y_ + (metrics.height() - swatch) / 2, swatch, swatch), mm(0.8), mm(0.8));
            painter_.setPen(kInk);
            const double width = metrics.horizontalAdvance(one.name);
            painter_.drawText(QRectF(x + swatch + mm(1.5), y_, width + mm(1), metrics.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, one.name);
            x += swatch + mm(1.5) + width + mm(6);
        }
        painter_.setBrush(Qt::NoBrush);
        y_ += metrics.height();
    }

    void missions()
    {
        if (data_.missions.isEmpty())
            return;
        need(mm(20));
        text(QCoreApplication::translate("ProgressReport", "Missions done"), 14, kInk, QFont::Bold,
             mm(2));
        const QLocale locale(data_.locale);
        for (const ReportMission& mission : data_.missions) {
            // Written as the period at the top is, whatever the locale's short form.
            QString line = locale.toString(mission.day, QStringLiteral("d MMMM yyyy")) +
                           QStringLiteral(" · ") + mission.text;
            if (!mission.adult.isEmpty())
                line += QStringLiteral(" · ") +
                        QCoreApplication::translate("ProgressReport", "with %1").arg(mission.adult);
            text(line, 10.5, kInk, QFont::Normal, mm(1.5));
        }
        y_ += mm(5);
    }

    void words()
    {
        const int columns = 4;
        const double cellWidth = area_.width() / columns;
        const double cellHeight = mm(30);
        const QString title = QCoreApplication::translate("ProgressReport", "Words learned");
        need(mm(10) + cellHeight);
        text(title, 14, kInk, QFont::Bold, mm(2));
        if (data_.words.isEmpty()) {
            text(QCoreApplication::translate(
                     "ProgressReport",
                     "No word is learned yet: they will show up here as the child plays."),
                 10.5, kMuted);
            return;
        }
        for (int i = 0; i < data_.words.size(); i += columns) {
            if (y_ + cellHeight > area_.bottom()) {
                need(area_.height()); // a new page
                text(title + QStringLiteral(" (") +
                         QCoreApplication::translate("ProgressReport", "continued") +
                         QStringLiteral(")"),
                     14, kInk, QFont::Bold, mm(2));
            }
            for (int c = 0; c < columns && i + c < data_.words.size(); ++c) {
                const ReportWord& word = data_.words.at(i + c);
                const QRectF cell(area_.left() + c * cellWidth, y_, cellWidth, cellHeight);
                painter_.setPen(QPen(kLine, mm(0.3)));
                painter_.setBrush(Qt::NoBrush);
                painter_.drawRoundedRect(cell.adjusted(mm(1), mm(1), -mm(1), -mm(1)), mm(2), mm(2));
                picture(word.picture, word.emoji,
                        QRectF(cell.center().x() - mm(7), cell.top() + mm(2.5), mm(14), mm(14)));
                painter_.setPen(kInk);
                painter_.setFont(font(11, QFont::Bold));
                const QFontMetricsF bold(painter_.font());
                painter_.drawText(
                    QRectF(cell.left() + mm(2), cell.top() + mm(17.5), cell.width() - mm(4), mm(6)),
                    Qt::AlignHCenter | Qt::AlignVCenter,
                    bold.elidedText(word.word, Qt::ElideRight, cell.width() - mm(4)));
                painter_.setPen(kMuted);
                painter_.setFont(font(9.5));
                const QFontMetricsF plain(painter_.font());
                painter_.drawText(
                    QRectF(cell.left() + mm(2), cell.top() + mm(23), cell.width() - mm(4), mm(5)),
                    Qt::AlignHCenter | Qt::AlignVCenter,
                    plain.elidedText(word.italian, Qt::ElideRight, cell.width() - mm(4)));
            }
            y_ += cellHeight;
        }
    }

    void footer()
    {
        painter_.setFont(font(9));
        painter_.setPen(kMuted);
        const QRectF line(area_.left(), area_.bottom() + mm(3), area_.width(), mm(5));
        painter_.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("Lunaroo · ") + data_.childName);
        painter_.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                          QCoreApplication::translate("ProgressReport", "Page %1").arg(pages_));
    }

    int finish()
    {
        footer();
        return pages_;
    }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    const ProgressReportData& data_;
    QRectF area_;
    double y_ = 0;
    int pages_ = 1;
};

} // namespace

QString fileName(const QString& childName, QDate day)
{
    QString safe;
    for (const QChar c : childName) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            safe.append(c);
        else if (c.isSpace())
            safe.append(u'_');
    }
    if (safe.isEmpty())
        safe = QStringLiteral("child");
    return QStringLiteral("Lunaroo-%1-%2.pdf").arg(safe, day.toString(Qt::ISODate));
}

QString unusedPath(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const QFileInfo info(name);
    QString path = dir.filePath(name);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(
            QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    return path;
}

QImage emojiPicture(const QString& emoji)
{
    const std::optional<QString> path = emojiArtPath(emoji);
    return path ? QImage(QStringLiteral(":/") + *path) : QImage();
}

int write(ProgressReportData data, const QString& file)
{
    // Decoding is most of the cost: it happens here, off the interface thread.
    if (data.avatar.isNull())
        data.avatar = emojiPicture(data.avatarEmoji);
    QHash<QString, QImage> artwork;
    for (ReportWord& word : data.words) {
        if (!word.picture.isNull())
            continue;
        if (!word.photo.isEmpty())
            word.picture = QImage::fromData(word.photo);
        if (word.picture.isNull()) {
            if (!artwork.contains(word.emoji))
                artwork.insert(word.emoji, emojiPicture(word.emoji));
            word.picture = artwork.value(word.emoji);
        }
    }
    const QString part = file + QStringLiteral(".part");
    int pages = 0;
    {
        // It names a child: the owner's alone, as the copies are.
        QFile out(part);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw std::runtime_error(
                QStringLiteral("cannot write %1: %2").arg(part, out.errorString()).toStdString());
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QPdfWriter writer(&out);
        writer.setResolution(kDpi);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(QCoreApplication::translate("ProgressReport", "Lunaroo report: %1")
                            .arg(data.childName));
        writer.setCreator(QStringLiteral("Lunaroo"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            out.remove();
            throw std::runtime_error("cannot draw the PDF " + part.toStdString());
        }
        Pages pages_(writer, painter, data);
        pages_.header();
        pages_.chart(QCoreApplication::translate("ProgressReport", "Words learned"),
                     data.wordsReading, mm(55), false);
        pages_.chart(QCoreApplication::translate("ProgressReport", "Time played"), data.timeReading,
                     mm(45), true);
        pages_.missions();
        pages_.words();
        pages = pages_.finish();
        if (!painter.end() || !out.flush()) {
            out.remove();
            throw std::runtime_error("cannot finish the PDF " + part.toStdString());
        }
    }
    // The finished file replaces an older report of the same day only once it is whole, in one
    // step: a refused rename leaves the older one.
    if (QFileInfo(part).size() == 0) {
        QFile::remove(part);
        throw std::runtime_error("empty PDF " + part.toStdString());
    }
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(part).toStdString(),
                            QFile::encodeName(file).toStdString(), error);
    if (error) {
        QFile::remove(part);
        throw std::runtime_error("cannot save " + file.toStdString() + ": " + error.message());
    }
    return pages;
}

} // namespace lunaroo::report
