#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string>

#include "store/Translate.h"

namespace parlotine {

namespace {

std::string TranslateWithQt(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toUtf8().toStdString();
}

std::string TranslateCountWithQt(const char* context, const char* text, long long count) {
  // Past what an int holds every language's rule gives the form of many.
  const int n = count > 1'000'000'000 ? 1'000'000'000 : static_cast<int>(count);
  return QCoreApplication::translate(context, text, nullptr, n).toUtf8().toStdString();
}

}  // namespace

void LoadTranslations(QCoreApplication& app) {
  const QLocale locale = QLocale::system();
  // Each is tried for the locale's languages in order of preference; none found is English.
  auto* own = new QTranslator(&app);
  if (own->load(locale, QStringLiteral("parlotine"), QStringLiteral("_"),
                QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(own);
  }
  // The standard buttons of the message boxes (Yes, No, OK) come from Qt's own translations.
  auto* qt = new QTranslator(&app);
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  }
  SetTranslator(&TranslateWithQt);
  SetCountTranslator(&TranslateCountWithQt);
}

}  // namespace parlotine
