#include "store/record_file.h"

#include "common/cp1251_codec.h"
#include "common/errors.h"
#include "store/atomic_save.h"
#include "store/chunk_bytes.h"
#include "store/file_magic.h"
#include "store/read_whole_file.h"
#include "store/store_errors.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace lmv::store {

namespace {

int32_t ChunkLength(qsizetype size)
{
    if (size > std::numeric_limits<int32_t>::max())
        throw common::RangeError();
    return static_cast<int32_t>(size);
}

template <class TOut> void WriteText(TOut& out, int32_t tag, const QString& text)
{
    const QByteArray bytes = common::ToCp1251(text);
    out.WriteTag(tag, ChunkLength(bytes.size()));
    out.WriteChars(bytes);
}

template <class TOut, typename T> void WriteScalar(TOut& out, int32_t tag, T value)
{
    out.WriteTag(tag, sizeof(T));
    out.Write(value);
}

// Count, then the entries as they lie in memory (points and peaks are stored raw).
template <class TOut, typename T>
void WriteCounted(TOut& out, int32_t tag, std::span<const T> items)
{
    const int32_t count = ChunkLength(qsizetype(items.size()));
    out.WriteTag(tag, ChunkLength(4 + qsizetype(items.size()) * qsizetype(sizeof(T))));
    out.Write(count);
    out.WriteRaw(QByteArrayView(reinterpret_cast<const char*>(items.data()),
                                qsizetype(items.size() * sizeof(T))));
}

// The record's chunks in their order, whatever the bytes go to.
template <class TOut> void WriteRecord(TOut& out, const TRecordSnapshot& rec)
{
    const model::TBaseRecord& header = rec.Header;
    out.WriteRaw(QByteArrayView(RecordMagic, MagicSize));
    WriteScalar(out, DateTimeTag, header.DateTime);
    WriteText(out, TitleTag, header.Title);
    WriteScalar(out, ModeTag, header.Mode);
    if (!header.Comments.isEmpty()) {
        out.WriteTag(CommentsTag, ChunkLength(header.Comments.size()));
        out.WriteRaw(header.Comments);
    }
    for (const model::TParamRec& param : header.Params) {
        WriteText(out, ParamNameTag, param.Name);
        WriteText(out, ParamValueTag, param.Value);
    }
    WriteCounted(out, PeaksTag, std::span<const model::TPeakRec>(header.Peaks));
    if (header.Result1 != model::NoResult) {
        WriteScalar(out, Result1Tag, header.Result1);
        WriteScalar(out, Result2Tag, header.Result2);
    }
    for (const TRecordSnapshot::TChannel& channel : rec.Channels) {
        if (channel.Points.empty())
            continue;
        WriteScalar(out, ChannelIdTag, channel.Id);
        WriteCounted(out, ChannelPointsTag, channel.Points);
    }
}

// The record's bytes to a new file: small chunks gathered, each channel's points passed on as
// they lie.
class TStreamedRecord {
public:
    explicit TStreamedRecord(const QString& path) : file_(path) {}

    template <typename T> void Write(const T& value)
    {
        pending_.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    void WriteTag(int32_t tag, int32_t length)
    {
        Write(tag);
        Write(length);
    }
    void WriteChars(QByteArrayView text) { WriteRaw(text); }
    void WriteRaw(QByteArrayView bytes)
    {
        if (bytes.size() < PassedOnSize) {
            pending_.append(bytes);
            return;
        }
        Flush();
        file_.Append(bytes);
    }
    void Commit()
    {
        Flush();
        file_.Commit();
    }

private:
    static constexpr qsizetype PassedOnSize = qsizetype(64) << 10;
    void Flush()
    {
        file_.Append(pending_);
        pending_.clear();
    }

    TAtomicFile file_;
    QByteArray pending_;
};

qsizetype ExpectedSize(const model::TBaseRecord& rec)
{
    qsizetype size = 256 + rec.Comments.size() + qsizetype(rec.Peaks.size()) * model::PeakRecSize;
    for (const model::TParamRec& param : rec.Params)
        size += 16 + param.Name.size() + param.Value.size();
    for (const model::TSingleChannel& channel : rec.Channels)
        size += 24 + qsizetype(channel.Points.size()) * qsizetype(sizeof(model::TPoint));
    return size;
}

// The record's bytes in memory.
class TBytesSource : public TChunkReader {
public:
    using TChunkReader::TChunkReader;

    // `present` entries of `entrySize` bytes each, all there; an older peak layout fills the front
    // of a zeroed record.
    template <typename T>
    void TakeEntries(std::vector<T>& items, qsizetype present, qsizetype entrySize)
    {
        if (entrySize == qsizetype(sizeof(T))) {
            const char* first = Take(present * entrySize).data();
            items.assign(TPackedEntryIterator<T>(first), TPackedEntryIterator<T>(first) + present);
        } else {
            items.assign(present, T{});
            for (T& item : items)
                std::memcpy(&item, Take(entrySize).data(), entrySize);
        }
    }
};

// A file up to this size comes in one read.
constexpr qint64 WholeReadSize = qint64(256) << 10;
// From this many bytes on, what the block does not hold is read straight to where it belongs.
constexpr qsizetype DirectReadSize = qsizetype(64) << 10;
// A larger file's block: points pass through it on their way into their vectors, so it is large
// enough that its reads cost little beside the copy, and small enough to stay in the cache.
constexpr qsizetype LargeFileBlockSize = qsizetype(128) << 10;
// What a larger file's block reads ahead: its chunk heads and small chunks cost no read each.
constexpr qsizetype ReadAhead = qsizetype(4) << 10;

QByteArray& SpareBlock()
{
    thread_local QByteArray spare;
    return spare;
}

// The record's file, read as the chunks come: small ones from a block read ahead, points past
// the block straight into their vectors, and no buffer of the whole file beside them. It ends where
// the file ended when it was opened; a read that gives fewer bytes than that throws FileError.
class TFileSource {
public:
    explicit TFileSource(TStoreFile& file)
        : file_(file), block_(std::exchange(SpareBlock(), {})),
          readAhead_(file_.Left() <= WholeReadSize ? qsizetype(file_.Left()) : ReadAhead)
    {
        block_.resize(file_.Left() <= WholeReadSize ? readAhead_ : LargeFileBlockSize);
    }
    ~TFileSource() { SpareBlock() = std::move(block_); }
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;

    qsizetype Left() const { return qsizetype(file_.Left()) + Buffered(); }
    bool AtEnd() const { return Left() <= 0; }

    template <typename T> std::optional<T> Read()
    {
        if (Left() < qsizetype(sizeof(T)))
            return std::nullopt;
        T value;
        Copy(reinterpret_cast<char*>(&value), sizeof(T));
        return value;
    }

    // Up to `count` bytes: fewer when the file ends first, none for a negative count.
    QByteArray Take(qsizetype count)
    {
        QByteArray bytes(std::clamp<qsizetype>(count, 0, Left()), Qt::Uninitialized);
        Copy(bytes.data(), bytes.size());
        return bytes;
    }

    bool SkipChunk(qsizetype length)
    {
        if (length < 0 || length > Left())
            return false;
        const qsizetype buffered = std::min(length, Buffered());
        at_ += buffered;
        file_.Skip(length - buffered);
        return true;
    }

    // `present` entries of `entrySize` bytes each, all there; an older peak layout fills the front
    // of a zeroed record. The entries pass through the block a block at a time, so the vector's
    // memory is written once, by the copy, and never zeroed before it.
    template <typename T>
    void TakeEntries(std::vector<T>& items, qsizetype present, qsizetype entrySize)
    {
        items.clear();
        if (entrySize != qsizetype(sizeof(T))) {
            items.resize(std::size_t(present));
            for (T& item : items)
                Copy(reinterpret_cast<char*>(&item), entrySize);
            return;
        }
        items.reserve(std::size_t(present));
        for (qsizetype left = present; left > 0;) {
            if (Buffered() < entrySize || !Aligned<T>())
                Refill(std::min(left * entrySize, block_.size() / entrySize * entrySize));
            const qsizetype part = std::min(left, Buffered() / entrySize);
            if (Aligned<T>()) {
                // Copied as bytes: the entries are packed as they lie in memory.
                const T* first = reinterpret_cast<const T*>(block_.constData() + at_);
                items.insert(items.end(), first, first + part);
            } else {
                const TPackedEntryIterator<T> first(block_.constData() + at_);
                items.insert(items.end(), first, first + part);
            }
            at_ += part * entrySize;
            left -= part;
        }
    }

private:
    qsizetype Buffered() const { return end_ - at_; }
    // Whether the next bytes may be copied as entries of T; a refill moves them to the block's
    // start, which the allocator aligns for any scalar.
    template <typename T> bool Aligned() const
    {
        return reinterpret_cast<std::uintptr_t>(block_.constData() + at_) % alignof(T) == 0;
    }

    // Keeps the bytes not taken yet at the front and reads after them what makes up `needed`
    // bytes, or more up to the read-ahead; `needed` is at most the block's size.
    void Refill(qsizetype needed)
    {
        const qsizetype kept = Buffered();
        std::memmove(block_.data(), block_.constData() + at_, std::size_t(kept));
        const qsizetype more = qsizetype(std::min<qint64>(
            {std::max(needed - kept, readAhead_), block_.size() - kept, file_.Left()}));
        file_.Read(block_.data() + kept, more);
        at_ = 0;
        end_ = kept + more;
    }

    // What the block holds, then straight from the file when more than a block is left.
    void Copy(char* to, qsizetype count)
    {
        while (count > 0) {
            if (Buffered() == 0 && count >= DirectReadSize) {
                file_.Read(to, count);
                return;
            }
            if (Buffered() == 0)
                Refill(count);
            const qsizetype part = std::min(count, Buffered());
            std::memcpy(to, block_.constData() + at_, std::size_t(part));
            at_ += part;
            to += part;
            count -= part;
        }
    }

    TStoreFile& file_;
    QByteArray block_;
    qsizetype readAhead_;
    qsizetype at_ = 0;
    qsizetype end_ = 0;
};

QByteArray Owned(QByteArrayView bytes) { return bytes.toByteArray(); }
QByteArray Owned(QByteArray bytes) { return bytes; }

// The chunks after the magic, from the bytes in memory or from the file.
template <class TSource> class TRecordParser {
public:
    TRecordParser(TSource& in, model::TBaseRecord& rec) : in_(in), rec_(rec) {}

    // Reads chunks until the end; false when the file was cut inside one.
    bool ReadChunks()
    {
        while (!in_.AtEnd()) {
            const auto tag = in_.template Read<int32_t>();
            const auto length = in_.template Read<int32_t>();
            if (!tag || !length || !ReadChunk(static_cast<uint32_t>(*tag), *length))
                return false;
        }
        return true;
    }

private:
    bool ReadChunk(uint32_t tag, int32_t length)
    {
        switch (tag) {
        case DateTimeTag:
            return ReadScalar(rec_.DateTime);
        case TitleTag:
            return ReadChars(length, rec_.Title);
        case CommentsTag:
            return ReadComments(length);
        case ParamNameTag:
            rec_.Params.push_back({});
            return ReadChars(length, rec_.Params.back().Name);
        case ParamValueTag:
            if (rec_.Params.empty())
                throw DamagedFileError(
                    QStringLiteral("Файл записи повреждён: значение параметра без его имени"));
            return ReadChars(length, rec_.Params.back().Value);
        case ChannelIdTag:
            return ReadChannelId();
        case ChannelPointsTag:
            if (rec_.Channels.empty())
                throw DamagedFileError(
                    QStringLiteral("Файл записи повреждён: точки без своего канала"));
            return ReadCounted(rec_.Channels.back().Points, sizeof(model::TPoint));
        case ModeTag:
            return ReadScalar(rec_.Mode);
        case OldestPeaksTag:
            return ReadCounted(rec_.Peaks, model::OldestPeakRecSize);
        case OlderPeaksTag:
            return ReadCounted(rec_.Peaks, model::OlderPeakRecSize);
        case PeaksTag:
            return ReadCounted(rec_.Peaks, model::PeakRecSize);
        case Result1Tag:
            return ReadScalar(rec_.Result1);
        case Result2Tag:
            return ReadScalar(rec_.Result2);
        default:
            return in_.SkipChunk(length);
        }
    }

    template <typename T> bool ReadScalar(T& field)
    {
        const auto value = in_.template Read<T>();
        if (value)
            field = *value;
        return value.has_value();
    }

    // A negative length reads nothing, as the runtime's string read does.
    bool ReadChars(int32_t length, QString& text)
    {
        const auto bytes = in_.Take(std::max(length, 0));
        text = common::FromCp1251(UpToNul(bytes));
        return bytes.size() == std::max(length, 0);
    }

    bool ReadComments(int32_t length)
    {
        auto bytes = in_.Take(std::max(length, 0));
        const bool whole = bytes.size() == std::max(length, 0);
        rec_.Comments = Owned(std::move(bytes));
        return whole;
    }

    bool ReadChannelId()
    {
        const auto id = in_.template Read<int32_t>();
        if (id)
            rec_.Channels.push_back({*id, {}});
        return id.has_value();
    }

    // Only the entries whose bytes are all present are kept.
    template <typename T> bool ReadCounted(std::vector<T>& items, qsizetype entrySize)
    {
        const auto count = in_.template Read<int32_t>();
        if (!count || *count < 0)
            return false;
        const qsizetype present = std::min<qsizetype>(*count, in_.Left() / entrySize);
        in_.TakeEntries(items, present, entrySize);
        return present == *count;
    }

    TSource& in_;
    model::TBaseRecord& rec_;
};

// What every read does before the chunks: false for a foreign file, which is left as one.
bool StartRecord(QByteArrayView start, model::TBaseRecord& rec)
{
    rec.Mode = model::NotARecordFile;
    rec.Comments.clear();
    rec.Peaks.clear();
    if (!CheckMagic(start.first(std::min<qsizetype>(start.size(), MagicSize)), RecordFormat))
        return false;
    rec.Mode = 0;
    rec.Result1 = model::NoResult;
    rec.Result2 = model::NoResult;
    rec.DateTime = 0.0;
    return true;
}

}

TRecordSnapshot SnapshotOf(const model::TBaseRecord& rec)
{
    TRecordSnapshot snapshot;
    snapshot.Header.DateTime = rec.DateTime;
    snapshot.Header.Title = rec.Title;
    snapshot.Header.Params = rec.Params;
    snapshot.Header.Comments = rec.Comments;
    snapshot.Header.Mode = rec.Mode;
    snapshot.Header.Peaks = rec.Peaks;
    snapshot.Header.Result1 = rec.Result1;
    snapshot.Header.Result2 = rec.Result2;
    snapshot.Channels.reserve(rec.Channels.size());
    for (const model::TSingleChannel& channel : rec.Channels)
        snapshot.Channels.push_back({channel.Id, channel.Points});
    return snapshot;
}

QByteArray SerializeRecord(const model::TBaseRecord& rec)
{
    TChunkWriter out(ExpectedSize(rec));
    WriteRecord(out, SnapshotOf(rec));
    return out.Take();
}

namespace {

constexpr qint64 ChunkHead = 8;  // tag and length
constexpr qint64 PointSize = sizeof(model::TPoint);
// A channel's first point brings its id chunk and its points chunk with their count.
constexpr qint64 FirstPointSize = ChunkHead + sizeof(int32_t) + ChunkHead + 4 + PointSize;

qint64 TextChunkSize(const QString& text) { return ChunkHead + common::ToCp1251(text).size(); }

}

// Chunk for chunk as SerializeRecord writes them.
qint64 SerializedRecordSize(const model::TBaseRecord& rec)
{
    qint64 size = MagicSize + ChunkHead + qint64(sizeof(rec.DateTime)) + TextChunkSize(rec.Title) +
        ChunkHead + qint64(sizeof(rec.Mode));
    if (!rec.Comments.isEmpty())
        size += ChunkHead + rec.Comments.size();
    for (const model::TParamRec& param : rec.Params)
        size += TextChunkSize(param.Name) + TextChunkSize(param.Value);
    size += ChunkHead + 4 + qint64(rec.Peaks.size()) * model::PeakRecSize;
    if (rec.Result1 != model::NoResult)
        size += 2 * (ChunkHead + qint64(sizeof(rec.Result1)));
    for (const model::TSingleChannel& channel : rec.Channels) {
        if (!channel.Points.empty())
            size += FirstPointSize + (qint64(channel.Points.size()) - 1) * PointSize;
    }
    return size;
}

bool RecordFileFits(const model::TBaseRecord& rec)
{
    return SerializedRecordSize(rec) <= MaxStoreFileSize;
}

qint64 PointsThatFit(const model::TBaseRecord& rec, std::size_t channel, qint64 cap)
{
    if (channel >= rec.Channels.size())
        return std::numeric_limits<qint64>::max();
    const qint64 room = cap - SerializedRecordSize(rec);
    if (!rec.Channels[channel].Points.empty())
        return std::max<qint64>(room / PointSize, 0);
    return room < FirstPointSize ? 0 : 1 + (room - FirstPointSize) / PointSize;
}

TRecordReadResult ParseRecord(QByteArrayView bytes, model::TBaseRecord& rec)
{
    if (!StartRecord(bytes, rec))
        return {true, false};
    TBytesSource in(bytes, std::min<qsizetype>(bytes.size(), MagicSize));
    TRecordParser parser(in, rec);
    return {true, !parser.ReadChunks()};
}

// The same parse as ParseRecord's, over the file: its start is all a foreign file is read of.
TRecordReadResult ReadRecordFile(const QString& path, model::TBaseRecord& rec)
{
    std::optional<TStoreFile> file = TStoreFile::Open(path, RecordFormat);
    if (!file)
        return {};
    if (!file->HasRest())
        return ParseRecord(file->Start(), rec);
    if (!StartRecord(file->Start(), rec))
        return {true, false};
    TFileSource in(*file);
    TRecordParser parser(in, rec);
    return {true, !parser.ReadChunks()};
}

void WriteRecordFile(const QString& path, const model::TBaseRecord& rec)
{
    SaveFileAtomically(path, SerializeRecord(rec));
}

void WriteRecordSnapshot(const QString& path, const TRecordSnapshot& snapshot)
{
    TStreamedRecord out(path);
    WriteRecord(out, snapshot);
    out.Commit();
}

}
