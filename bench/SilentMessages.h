#pragma once

#include "context/MessageService.h"

// The benchmarks answer no box: every message is dropped, every question is "No".
class SilentMessages final : public MessageService
{
public:
    void message(const QString &) override {}
    void information(const QString &) override {}
    void warning(const QString &) override {}
    void error(const QString &) override {}
    bool confirm(const QString &) override { return false; }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};
