package com.tolvane.tvejavalib;

import com.dudezizidare.desktop.Folder;
import java.io.FilterInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/**
 * Unpacks a downloaded archive into a folder, within the bounds that the library's own unpacking
 * keeps: a few kilobytes of archive must not fill the disk. What it refuses, it leaves as it was.
 */
final class Unpacking {
    static final int MOST_ENTRIES = 256;
    static final long LARGEST_ENTRY = 16L << 20;
    static final long LARGEST_CONTENT = 40L << 20; // All entries together.

    private final ZipFile archive;
    private final Folder folder;
    /** In the order of writing, so a folder comes before what it holds. */
    private final List<Path> written = new ArrayList<>();
    private long unpackedBytes;

    Unpacking(ZipFile archive, Folder folder) {
        this.archive = archive;
        this.folder = folder;
    }

    /** Writes every entry, or throws and removes what it wrote; the folder itself stays. */
    void run() throws IOException {
        if (archive.size() > MOST_ENTRIES) {
            throw new IOException(
                archive.getName() + " holds more than " + MOST_ENTRIES + " entries");
        }
        try {
            for (ZipEntry entry : Collections.list(archive.entries())) {
                unpack(entry);
            }
        } catch (IOException | RuntimeException failure) {
            removeWhatWasWritten();
            throw failure;
        }
    }

    private void unpack(ZipEntry entry) throws IOException {
        Path target = folder.resolve(entry.getName());
        noteMissingFolders(entry.isDirectory() ? target : target.getParent());
        if (entry.isDirectory()) {
            folder.child(entry.getName());
            return;
        }
        try (InputStream content = new Bounded(archive.getInputStream(entry), entry.getName())) {
            folder.write(entry.getName(), content);
        }
        written.add(target);
    }

    private void noteMissingFolders(Path path) {
        List<Path> missing = new ArrayList<>();
        for (Path step = path; step != null && !Files.exists(step); step = step.getParent()) {
            missing.add(step);
        }
        Collections.reverse(missing);
        written.addAll(missing);
    }

    /** Files before their folders; a folder that holds something else as well stays. */
    private void removeWhatWasWritten() {
        for (int index = written.size() - 1; index >= 0; --index) {
            try {
                Files.deleteIfExists(written.get(index));
            } catch (IOException notEmpty) {
                // It held something before.
            }
        }
    }

    /** Counts what an entry unpacks to, whatever its header claims. */
    private final class Bounded extends FilterInputStream {
        private final String name;
        private long entryBytes;

        Bounded(InputStream content, String name) {
            super(content);
            this.name = name;
        }

        @Override
        public int read() throws IOException {
            int value = super.read();
            if (value >= 0) {
                count(1);
            }
            return value;
        }

        @Override
        public int read(byte[] buffer, int offset, int length) throws IOException {
            int read = super.read(buffer, offset, length);
            if (read > 0) {
                count(read);
            }
            return read;
        }

        private void count(int bytes) throws IOException {
            entryBytes += bytes;
            unpackedBytes += bytes;
            if (entryBytes > LARGEST_ENTRY || unpackedBytes > LARGEST_CONTENT) {
                throw new IOException(name + " unpacks to more than an archive may");
            }
        }
    }
}
