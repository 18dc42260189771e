#pragma once

#include <pthread.h>

#include <QByteArray>

class QResource;

namespace varnok::qtfonts {

// The faces embedded in the program, read out of its resources and decompressed once,
// and fontconfig started, on a thread of their own. Made before the QApplication, the
// work runs beside the application's own start, which touches neither.
class EmbeddedFaces {
public:
    EmbeddedFaces();
    ~EmbeddedFaces();
    EmbeddedFaces(const EmbeddedFaces&) = delete;
    EmbeddedFaces& operator=(const EmbeddedFaces&) = delete;

    // Waits for the thread, then registers every face with Qt's font database from the
    // decompressed bytes, which the database and FreeType read in place: no face is
    // read again when it is drawn. Needs the QGuiApplication, which must be gone before
    // this is (the bytes are this object's). False if a face could not be loaded.
    bool registerWithQt();

private:
    static void* prepare(void* faces);
    static QByteArray decompressed(const QResource& packed);
    void finishPreparing();

    QByteArray faces_;  // all of them, one after another
    // A POSIX thread rather than std::thread: a failure to start is a return value, and
    // it costs the program, which is at its size budget, far fewer bytes.
    pthread_t preparing_{};
    bool started_ = false;
};

}  // namespace varnok::qtfonts
