// Photo normalisation for custom themes: upright, centred square, 512×512 nearest-neighbour,
// JPEG quality 82 with no metadata at all.
#pragma once

#include <QByteArray>
#include <optional>
#include <qcoro/qcorotask.h>

namespace lunaroo {

inline constexpr int squarePhotoSide = 512;
inline constexpr int squarePhotoQuality = 82;

// Nothing when the bytes do not decode as an image. Pure and thread-safe; slow for big photos
// (a 12-megapixel JPEG takes tens of milliseconds), so the app calls squarePhotoOffThread.
std::optional<QByteArray> squarePhoto(const QByteArray& bytes);

// squarePhoto on a worker thread; completes back on the calling thread.
QCoro::Task<std::optional<QByteArray>> squarePhotoOffThread(QByteArray bytes);

} // namespace lunaroo
