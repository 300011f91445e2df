// The song list and the song player. The player plays one song along the on-screen piano or
// the computer keyboard: Magic (every key plays the next note), Yellow key (only the shown key
// moves on) or Listen (the song plays by itself); a song played to the end earns a star, the
// first-song badge and a surprise, again after every restart.
#pragma once

#include "features/common/ScreenController.h"
#include "features/games/common/GameController.h"
#include "music/SongEngine.h"

#include <QVariantList>
#include <optional>

namespace lunaroo {

class Registry;

// The list of built-in songs as menu tiles: {key, emoji, label, color, route}.
class SongListController : public lunaroo::ScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(SongList)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)

public:
    explicit SongListController(QObject* parent = nullptr) : ScreenController(parent) {}

    QVariantList tiles() const { return tiles_; }

Q_SIGNALS:
    void tilesChanged();

protected:
    void onAttached() override;

private:
    void load();

    QVariantList tiles_;
};

class SongPlayerController : public lunaroo::GameController {
    Q_OBJECT
    QML_NAMED_ELEMENT(SongPlayer)
    Q_PROPERTY(QString songId READ songId WRITE setSongId NOTIFY songChanged)
    // False until the song is found (it never is for an unknown id).
    Q_PROPERTY(bool loaded READ loaded NOTIFY songChanged)
    Q_PROPERTY(QString title READ title NOTIFY songChanged)
    Q_PROPERTY(Mode mode READ mode NOTIFY playChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY playChanged)
    // The coming notes: {midi, name, colour}, at most eight.
    Q_PROPERTY(QVariantList upcoming READ upcoming NOTIFY playChanged)
    // The keys shown yellow: the expected one (Yellow key), the one being played (Listen).
    Q_PROPERTY(QVariantList highlighted READ highlighted NOTIFY playChanged)
    // The words to sing along, when the song has some and the parents did not turn them off.
    Q_PROPERTY(bool hasLyrics READ hasLyrics NOTIFY songChanged)
    // The line being sung, word by word: {syllables: [{text, current, sung}]}.
    Q_PROPERTY(QVariantList lyricLine READ lyricLine NOTIFY playChanged)
    Q_PROPERTY(QString lyricText READ lyricText NOTIFY playChanged)
    Q_PROPERTY(int low READ low NOTIFY songChanged)
    Q_PROPERTY(int high READ high NOTIFY songChanged)
    // The computer keys' base note and the labels it puts on the keys.
    Q_PROPERTY(int keyBase READ keyBase NOTIFY keysChanged)
    Q_PROPERTY(QVariantMap labels READ labels NOTIFY keysChanged)

public:
    enum Mode { Magic, Guided, Listen };
    Q_ENUM(Mode)

    explicit SongPlayerController(QObject* parent = nullptr);
    SongPlayerController(Registry& registry, QString language, QObject* parent = nullptr);

    QString songId() const { return songId_; }
    void setSongId(const QString& id);
    bool loaded() const { return engine_.has_value(); }
    QString title() const;
    Mode mode() const { return mode_; }
    bool finished() const { return engine_ && engine_->isFinished(); }
    QVariantList upcoming() const;
    QVariantList highlighted() const;
    bool hasLyrics() const { return lyrics_.has_value(); }
    QVariantList lyricLine() const;
    // The line as one text, for screen readers.
    QString lyricText() const;
    int low() const { return range_.low; }
    int high() const { return range_.high; }
    int keyBase() const;
    QVariantMap labels() const { return labels_; }
    std::optional<int> listenNote() const { return listenNote_; }

    Q_INVOKABLE void chooseMagic() { chooseMode(Magic); }
    Q_INVOKABLE void chooseGuided() { chooseMode(Guided); }
    // Plays the song by itself from its first note.
    Q_INVOKABLE void listen();
    // "From the start" (also the space bar).
    Q_INVOKABLE void restart();
    // A touched key of the piano; the note sounded, or -1 (no song, or listening).
    Q_INVOKABLE int press(int midi);
    // A computer key (a PhysicalKey) of the music keyboard; the same.
    Q_INVOKABLE int pressKey(int key);
    // The arrows: the computer keys an octave down (−1) or up (+1).
    Q_INVOKABLE void shiftKeys(int direction);

    // The sequences themselves, for tests to await.
    QCoro::Task<> listening();
    QCoro::Task<> celebrating();

Q_SIGNALS:
    void songChanged();
    void playChanged();
    void keysChanged();

protected:
    void onAttached() override;
    void startGame() override;

private:
    std::optional<Song> song() const;
    void chooseMode(Mode mode);
    void setListenNote(std::optional<int> midi);
    void updateLabels();

    QString songId_;
    std::optional<Song> song_;
    std::optional<SongEngine> engine_;
    std::optional<QList<SongLyric>> lyrics_;
    KeyboardRange range_;
    Mode mode_ = Magic;
    std::optional<int> listenNote_;
    int keyOctaveOffset_ = 0;
    bool celebrated_ = false;
    bool opened_ = false;
    QVariantMap labels_;
};

} // namespace lunaroo
