package com.tolvane.tvejavalib;

import com.dudezizidare.desktop.Device;
import com.dudezizidare.desktop.Folder;
import com.dudezizidare.desktop.Host;
import com.dudezizidare.desktop.Web;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/** The documents folder, as the game calls it. The library logs what these methods throw. */
public final class TVEFileSaver {
    private TVEFileSaver() {}

    /** Keeps a closing slash, since callers append names to a folder's path. */
    public static String getFilePathInDocuments(String name) throws IOException {
        boolean asFolder = name.isEmpty() || name.endsWith("/");
        return Device.documents().resolve(name) + (asFolder ? "/" : "");
    }

    public static String getFileContents(String name) throws IOException {
        return Device.documents().readText(name);
    }

    public static void SaveFileContentToDocuments(String name, String text) throws IOException {
        Device.documents().writeText(name, text);
    }

    public static void AppendFileContentToDocuments(String name, String text) throws IOException {
        Device.documents().append(name, text);
    }

    public static void CreateFolderInPath(String path) throws IOException {
        Device.documents().child(path);
    }

    public static void RemoveFileInDocuments(String name) throws IOException {
        Device.documents().remove(name);
    }

    public static void CopyFromAssets(String name) throws IOException {
        try (ZipFile archive = new ZipFile(Device.applicationPackage().toFile())) {
            ZipEntry entry = archive.getEntry("assets/" + name);
            if (entry == null) {
                throw new FileNotFoundException("the package holds no " + name);
            }
            copy(archive, entry, Device.documents(), name);
        }
    }

    public static void ExtractFiles(String archivePath, String folderPath) throws IOException {
        try (ZipFile archive = new ZipFile(Device.documents().resolve(archivePath).toFile())) {
            new Unpacking(archive, Device.documents().child(folderPath)).run();
        }
    }

    public static void SaveFileContentFromURL(String url, String name) {
        Device.DOWNLOADS.post(() -> Device.documents().write(name, Web.fetch(url)));
    }

    /** Moves the file out of "downloads" in the data folder; false when it is not there. */
    public static boolean SaveFileToDocumentsFromDownloads(String name) throws IOException {
        Folder downloads = Device.data().child("downloads");
        if (!downloads.holdsFile(name)) {
            return false;
        }
        try (InputStream content = Files.newInputStream(downloads.resolve(name))) {
            Device.documents().write(name, content);
        }
        downloads.remove(name);
        return true;
    }

    public static String getUserAgent() {
        return Web.USER_AGENT;
    }

    public static void testFunction() {
        Host.report("alert", "TVEFileSaver", "The file library answers.");
    }

    private static void copy(ZipFile archive, ZipEntry entry, Folder folder, String name)
        throws IOException {
        if (entry.isDirectory()) {
            folder.child(name);
            return;
        }
        try (InputStream content = archive.getInputStream(entry)) {
            folder.write(name, content);
        }
    }
}
