/*
 * Seals a JSON object of texts with AES-256-GCM and opens it again, for files in the data folder
 * or for bytes from elsewhere. Reading a value goes through ValueIn, and changing one through
 * WithValue, which decrypts the old bytes, sets one key and encrypts the whole object anew. Both
 * rest on the key that the constructor derives; after that no method changes the store, so a copy
 * can do the same work later or on another thread.
 */
#include "engine/storage/save_store.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/storage/files.h"
#include "engine/storage/record_json.h"

namespace engine {
namespace {

// A file is the magic, the nonce, the encrypted JSON object and the tag.
constexpr std::string_view kMagic = "PLS1";
// 12 bytes is the nonce length GCM takes by default, so neither direction sets one. A plain text
// of 100 bytes makes a file of 4 + 12 + 100 + 16 = 132.
constexpr int kNonceSize = 12, kTagSize = 16;
constexpr std::size_t kHeaderSize = kMagic.size() + kNonceSize;
// The salt and the rounds go into the key along with the password: changing either makes the files
// already written unreadable.
constexpr std::string_view kSalt = "save store";
constexpr int kKeyRounds = 2000;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* In(const char* bytes) { return reinterpret_cast<const unsigned char*>(bytes); }
unsigned char* Out(char* bytes) { return reinterpret_cast<unsigned char*>(bytes); }

}  // namespace

SaveStore::SaveStore(std::string_view password) {
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), In(kSalt.data()), kSalt.size(), kKeyRounds,
                    EVP_sha256(), static_cast<int>(m_key.size()), m_key.data());
}

// Gives an empty string on failure. A success can't look like that, having at least the 32 bytes
// of magic, nonce and tag.
std::string SaveStore::Encrypt(std::string_view plain) const {
  std::string bytes(kMagic);
  // GCM output is as long as its input, so the full size is known now. The pointers taken next
  // need the string not to grow again.
  bytes.resize(kHeaderSize + plain.size() + kTagSize);
  unsigned char *nonce = Out(&bytes[kMagic.size()]), *body = Out(&bytes[kHeaderSize]);
  const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int length = 0;
  // The order matters: a fresh nonce comes first, since GCM must not repeat one under the same
  // key, and the tag exists only after the final step.
  const bool ok =
      RAND_bytes(nonce, kNonceSize) == 1 &&
      EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, m_key.data(), nonce) == 1 &&
      EVP_EncryptUpdate(cipher.get(), body, &length, In(plain.data()), static_cast<int>(plain.size())) == 1 &&
      EVP_EncryptFinal_ex(cipher.get(), body + length, &length) == 1 &&
      EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + plain.size()) == 1;
  return ok ? bytes : "";
}

std::optional<std::string> SaveStore::Decrypt(std::string_view bytes) const {
  if (bytes.size() < kHeaderSize + kTagSize || !bytes.starts_with(kMagic)) return std::nullopt;
  // The length check above keeps this subtraction from wrapping around.
  std::string plain(bytes.size() - kHeaderSize - kTagSize, '\0');
  // A copy, because OpenSSL takes the tag through a pointer that is not const.
  std::string tag(bytes.substr(bytes.size() - kTagSize));
  const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int length = 0;
  // The final step compares the tag, so the tag has to be set before it. Until then `plain` holds
  // unverified text, which is why it is given out only when all steps succeed.
  const bool ok =
      EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, m_key.data(), In(&bytes[kMagic.size()])) == 1 &&
      EVP_DecryptUpdate(cipher.get(), Out(plain.data()), &length, In(&bytes[kHeaderSize]),
                        static_cast<int>(plain.size())) == 1 &&
      EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
      EVP_DecryptFinal_ex(cipher.get(), Out(plain.data()) + length, &length) == 1;
  return ok ? std::optional(plain) : std::nullopt;
}

std::optional<std::string> SaveStore::ValueIn(std::string_view bytes, const std::string& key) const {
  const Json values = ParseJson(Decrypt(bytes).value_or(""));
  std::string value;
  return values.contains(key) && ReadValue(values[key], value) ? std::optional(value) : std::nullopt;
}

std::string SaveStore::WithValue(std::string_view bytes, const std::string& key, const std::string& value) const {
  Json values = ParseJson(Decrypt(bytes).value_or(""));
  // A key can only be set in an object, so bytes that gave none, as for a first save, start a new
  // one.
  if (!values.is_object()) values = Json::object();
  values[key] = value;
  return Encrypt(DumpJson(values));
}

std::optional<std::string> SaveStore::Load(std::string_view file, const std::string& key, std::size_t maxBytes) const {
  // A missing file becomes empty bytes, which Decrypt turns down for their length.
  return ValueIn(DataFolder::Read(file, maxBytes).value_or(""), key);
}

std::optional<std::string> SaveStore::Save(std::string_view file, const std::string& key,
                                           const std::string& value) const {
  const std::string bytes = WithValue(DataFolder::Read(file).value_or(""), key, value);
  // Empty bytes mean that Encrypt failed; returning here keeps them from replacing the old file.
  return bytes.empty() ? "the encryption failed" : DataFolder::Write(file, bytes);
}

void SaveStore::SaveInBackground(std::string_view file, std::string key, std::string value, DataFolder::Keeps keeps,
                                 std::function<void(bool)> done) const {
  DataFolder::ChangeInBackground(file, Change(std::move(key), std::move(value)), keeps,
                                 done ? [done](const auto& error) { done(!error); } : DataFolder::WriteDone());
}

std::function<std::optional<std::string>(std::string_view)> SaveStore::Change(std::string key,
                                                                              std::string value) const {
  // Holds a copy of the store, so the function may outlive the one it came from. A failed
  // encryption turns into none instead of empty bytes.
  return [store = *this, key = std::move(key), value = std::move(value)](std::string_view bytes) {
    std::string changed = store.WithValue(bytes, key, value);
    return changed.empty() ? std::nullopt : std::optional(std::move(changed));
  };
}

}  // namespace engine
