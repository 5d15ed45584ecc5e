package com.dudezizidare.desktop;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.Comparator;
import java.util.stream.Stream;

/** Files by name, relative to one folder or in full. No name reaches outside the folder. */
public final class Folder {
    private final Path root;

    Folder(Path root) throws IOException {
        this.root = root.toAbsolutePath().normalize();
        Files.createDirectories(this.root);
    }

    /** Creates it when it is missing. */
    public Folder child(String name) throws IOException {
        return new Folder(resolve(name));
    }

    /** The empty name is the folder itself. */
    public Path resolve(String name) throws IOException {
        Path path = root.resolve(name).normalize();
        if (!path.startsWith(root)) {
            throw new IOException(name + " lies outside " + root);
        }
        return path;
    }

    public boolean holdsFile(String name) throws IOException {
        return Files.isRegularFile(resolve(name));
    }

    /** Empty when there is no such file. */
    public String readText(String name) throws IOException {
        return holdsFile(name) ? new String(Files.readAllBytes(resolve(name)), UTF_8) : "";
    }

    public void writeText(String name, String text) throws IOException {
        write(name, text.getBytes(UTF_8));
    }

    public void write(String name, byte[] content) throws IOException {
        write(name, new ByteArrayInputStream(content));
    }

    /** Writes a draft and renames it, so that a kill leaves the old content or the new. */
    public void write(String name, InputStream content) throws IOException {
        Path file = entry(name);
        Path draft =
            file.resolveSibling(file.getFileName() + ".draft" + Thread.currentThread().getId());
        Files.createDirectories(file.getParent());
        try {
            Files.copy(content, draft, StandardCopyOption.REPLACE_EXISTING);
            Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(draft);
        }
    }

    /** Creates the file when it is missing. */
    public void append(String name, String text) throws IOException {
        Files.write(entry(name), text.getBytes(UTF_8), StandardOpenOption.CREATE,
            StandardOpenOption.APPEND);
    }

    /** A folder goes with everything in it; what is not there is no failure. */
    public void remove(String name) throws IOException {
        Path top = entry(name);
        if (!Files.isDirectory(top, LinkOption.NOFOLLOW_LINKS)) {
            Files.deleteIfExists(top);
            return;
        }
        try (Stream<Path> paths = Files.walk(top)) {
            for (Path path : paths.sorted(Comparator.reverseOrder()).toList()) {
                Files.delete(path);
            }
        }
    }

    private Path entry(String name) throws IOException {
        Path path = resolve(name);
        if (path.equals(root)) {
            throw new IOException("\"" + name + "\" names nothing in " + root);
        }
        return path;
    }
}
