#pragma once
// One encrypted JSON file holding one record of type T.
//
// Supports: saving a record (JSON, cipher, atomic write), loading it back with the outcome told apart
// (missing, readable, unreadable with the reason; an I/O error while reading counts as unreadable),
// and the asynchronous forms. A readable record is read field by field: a value that cannot be read
// takes its default and is listed in the result's Repairs.
// Does not support: any record type without a RecordJson<T> (saving/Json/SaveJson.h).

#include "saving/Json/SaveJson.h"
#include "saving/Storage/AesEncryption.h"
#include "saving/Storage/FileSaveLoad.h"

#include <exception>
#include <future>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Saving {

enum class LoadStatus { Missing, Loaded, Unreadable };

template <class T> struct LoadResult {
    T Data{};
    LoadStatus Status = LoadStatus::Missing;
    std::string Reason; // why an unreadable file was refused
    // Values of a loaded record that could not be read and took their defaults (empty when none).
    std::vector<std::string> Repairs;
};

template <class T> class LocalSaveLoad {
public:
    LocalSaveLoad(std::string fileName, const std::string& pathApplication)
        : _fileName(std::move(fileName)), _source(pathApplication) {}

    const std::string& FileName() const { return _fileName; }
    const FileSaveLoad& Source() const { return _source; }

    void Save(const T& data) const { _source.Save(Encrypt(data), _fileName); }
    // Writes text made by Encrypt() earlier (so one encryption can serve two files).
    void SaveText(const std::string& text) const { _source.Save(text, _fileName); }

    T Load() const { return TryLoad().Data; }

    LoadResult<T> TryLoad() const {
        LoadResult<T> result;
        std::optional<std::string> text;
        try {
            text = _source.Load(_fileName);
        } catch (const std::exception& e) {
            result.Status = LoadStatus::Unreadable;
            result.Reason = e.what();
            return result;
        }
        if (!text) {
            return result;
        }
        if (!Decrypt(*text, result.Data, &result.Reason, &result.Repairs)) {
            result.Status = LoadStatus::Unreadable;
            return result;
        }
        result.Status = LoadStatus::Loaded;
        return result;
    }

    static std::string Encrypt(const T& data) { return AesEncryption::Encrypt(RecordJson<T>::ToText(data)); }

    // False (and the all-zero record) when the text does not decrypt or is not JSON of a T. Strict
    // unless `repairs` is given (see RecordJson).
    static bool Decrypt(const std::string& text, T& out, std::string* reason = nullptr,
                        std::vector<std::string>* repairs = nullptr) {
        out = T{};
        std::optional<std::string> plain = AesEncryption::Decrypt(text);
        if (!plain) {
            if (reason != nullptr) {
                *reason = "not a save cipher text";
            }
            return false;
        }
        return RecordJson<T>::FromText(*plain, out, reason, repairs);
    }

    std::future<void> SaveAsync(const T& data) const { return _source.SaveAsync(Encrypt(data), _fileName); }
    std::future<T> LoadAsync() const {
        return std::async(std::launch::async, [this] { return Load(); });
    }

private:
    const std::string _fileName;
    const FileSaveLoad _source;
};

} // namespace Vorn::Saving
