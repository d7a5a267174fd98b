// The fast PNG writer behind `shot`: what it writes reads back, through an
// independent decoder (Qt's), as exactly the pixels it was given.

#include "app/png_writer.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

using namespace otcalc;

class PngWriterTest : public QObject {
    Q_OBJECT

private slots:
    void readsBackPixelForPixel_data();
    void readsBackPixelForPixel();
    void dropsTheAlphaChannel();
    void reportsAFolderThatDoesNotExist();
};

void PngWriterTest::readsBackPixelForPixel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("one pixel") << QSize(1, 1) << QImage::Format_RGB32;
    // Rows whose length is not a multiple of four bytes.
    QTest::newRow("odd width") << QSize(37, 5) << QImage::Format_RGB888;
    QTest::newRow("window grab") << QSize(727, 598) << QImage::Format_ARGB32_Premultiplied;
}

void PngWriterTest::readsBackPixelForPixel()
{
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);

    // Noise, which no compressor can shrink, and every channel value.
    QImage image(size, format);
    std::mt19937 random(size.width() * 1000 + size.height());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(int(random() % 256), (x + y) % 256, (x * 7) % 256));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QCOMPARE(writeOpaquePng(image, path), std::nullopt);

    QImage back(path, "png");
    QVERIFY(!back.isNull());
    QCOMPARE(back.size(), size);
    QVERIFY(!back.hasAlphaChannel());
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
}

void PngWriterTest::dropsTheAlphaChannel()
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 255));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("opaque.png"));
    QCOMPARE(writeOpaquePng(image, path), std::nullopt);
    const QImage back(path, "png");
    QCOMPARE(back.pixel(3, 1), qRgb(10, 20, 30));
    QVERIFY(!back.hasAlphaChannel());
}

void PngWriterTest::reportsAFolderThatDoesNotExist()
{
    QTemporaryDir dir;
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto failed = writeOpaquePng(image, dir.filePath(QStringLiteral("no/such/folder/x.png")));
    QVERIFY(failed.has_value());
    QVERIFY(!failed->isEmpty());
}

QTEST_GUILESS_MAIN(PngWriterTest)
#include "png_writer_test.moc"
