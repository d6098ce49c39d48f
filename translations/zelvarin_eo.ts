<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>FeedsDialog</name>
    <message>
        <source>Podkastaj fluoj</source>
        <translation>Podkastaj fluoj</translation>
    </message>
    <message>
        <source>malsxaltita</source>
        <translation>malŝaltita</translation>
    </message>
    <message>
        <source>Kontrolu</source>
        <translation>Kontrolu</translation>
    </message>
    <message>
        <source>Adreso de la fluo: %1</source>
        <translation>Adreso de la fluo: %1</translation>
    </message>
    <message>
        <source>%1 malsxaltita</source>
        <translation>%1 malŝaltita</translation>
    </message>
    <message>
        <source>Kontrolu la adreson: %1</source>
        <translation>Kontrolu la adreson: %1</translation>
    </message>
    <message>
        <source>Importu OPML(&amp;I)...</source>
        <translation>Importu OPML(&amp;I)...</translation>
    </message>
    <message>
        <source>Eksportu OPML(&amp;E)...</source>
        <translation>Eksportu OPML(&amp;E)...</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>Nuligu</source>
        <translation>Nuligu</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>La sxangxoj validos post la venonta starto.</source>
        <translation>La ŝanĝoj validos post la venonta starto.</translation>
    </message>
    <message>
        <source>La sxangxoj validos ekde la venonta listigo.</source>
        <translation>La ŝanĝoj validos ekde la venonta listigo.</translation>
    </message>
    <message>
        <source>Ne estas http- aux https-adreso: </source>
        <translation>Ne estas http- aŭ https-adreso: </translation>
    </message>
    <message>
        <source>Legas </source>
        <translation>Legas </translation>
    </message>
    <message>
        <source>Neniu fluo: </source>
        <translation>Neniu fluo: </translation>
    </message>
    <message>
        <source>sonaj eroj: %1</source>
        <translation>sonaj eroj: %1</translation>
    </message>
    <message>
        <source>ankaux: </source>
        <translation>ankaŭ: </translation>
    </message>
    <message>
        <source>Importu OPML</source>
        <translation>Importu OPML</translation>
    </message>
    <message>
        <source>Ne povas legi </source>
        <translation>Ne povas legi </translation>
    </message>
    <message>
        <source>restas: </source>
        <translation>restas: </translation>
    </message>
    <message>
        <source>ne stacio: </source>
        <translation>ne stacio: </translation>
    </message>
    <message>
        <source>Eksportu OPML</source>
        <translation>Eksportu OPML</translation>
    </message>
    <message>
        <source>Ne povas skribi </source>
        <translation>Ne povas skribi </translation>
    </message>
    <message>
        <source>Skribita: </source>
        <translation>Skribita: </translation>
    </message>
</context>
<context>
    <name>FileManagerWindow</name>
    <message>
        <source>ZelVarin</source>
        <translation>ZelVarin</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Drives</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Ordo laux</source>
        <translation>Ordo laŭ</translation>
    </message>
    <message>
        <source>Tago (&amp;T)</source>
        <translation>Tago (&amp;T)</translation>
    </message>
    <message>
        <source>Nomo(&amp;N)</source>
        <translation>Nomo(&amp;N)</translation>
    </message>
    <message>
        <source>Revenu(&amp;R)</source>
        <translation>Revenu(&amp;R)</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>MP3 files</translation>
    </message>
    <message>
        <source>Sxangu (&amp;S)</source>
        <translation>Ŝangu (&amp;S)</translation>
    </message>
    <message>
        <source>Forvisxu(&amp;D)</source>
        <translation>Forviŝu(&amp;D)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Malfelmos kiam finigxas elsxuti.</source>
        <translation>Malfelmos kiam finiĝas elŝuti.</translation>
    </message>
    <message>
        <source>ne elsxutas(&amp;0)</source>
        <translation>ne elŝutas(&amp;0)</translation>
    </message>
    <message>
        <source>temp.mp3(&amp;1)</source>
        <translation>temp.mp3(&amp;1)</translation>
    </message>
    <message>
        <source>(propra nomo).MP3 (&amp;2)</source>
        <translation>(propra nomo).MP3 (&amp;2)</translation>
    </message>
    <message>
        <source>Cxina Radio Inernacia(&amp;C)</source>
        <translation>Ĉina Radio Inernacia(&amp;C)</translation>
    </message>
    <message>
        <source>Pola Radio(&amp;P)</source>
        <translation>Pola Radio(&amp;P)</translation>
    </message>
    <message>
        <source>Radio 3ZZZ(&amp;Z)</source>
        <translation>Radio 3ZZZ(&amp;Z)</translation>
    </message>
    <message>
        <source>Radio Boa Nova(&amp;B)</source>
        <translation>Radio Boa Nova(&amp;B)</translation>
    </message>
    <message>
        <source>Radio Vatikana(&amp;V)</source>
        <translation>Radio Vatikana(&amp;V)</translation>
    </message>
    <message>
        <source>Radio Havano Kubo(&amp;K)</source>
        <translation>Radio Havano Kubo(&amp;K)</translation>
    </message>
    <message>
        <source>Esp. Retradio(&amp;R)</source>
        <translation>Esp. Retradio(&amp;R)</translation>
    </message>
    <message>
        <source>RadioVerda(&amp;D)</source>
        <translation>RadioVerda(&amp;D)</translation>
    </message>
    <message>
        <source>Varsovia Vento(&amp;T)</source>
        <translation>Varsovia Vento(&amp;T)</translation>
    </message>
    <message>
        <source>Radio Esperanto(&amp;E)</source>
        <translation>Radio Esperanto(&amp;E)</translation>
    </message>
    <message>
        <source>Panama Radio(&amp;M)</source>
        <translation>Panama Radio(&amp;M)</translation>
    </message>
    <message>
        <source>Vocxoj el Japanio(&amp;J)</source>
        <translation>Voĉoj el Japanio(&amp;J)</translation>
    </message>
    <message>
        <source>Radio Cxerizo(&amp;O)</source>
        <translation>Radio Ĉerizo(&amp;O)</translation>
    </message>
    <message>
        <source>ZelVARIN (Ver. %1)  </source>
        <translation>ZelVARIN (Ver. %1)  </translation>
    </message>
    <message>
        <source>Listu (&amp;L)</source>
        <translation>Listu (&amp;L)</translation>
    </message>
    <message>
        <source>marku  # </source>
        <translation>marku  # </translation>
    </message>
    <message>
        <source>Elsxuti kaj konservi MP3 </source>
        <translation>Elŝuti kaj konservi MP3 </translation>
    </message>
    <message>
        <source>Fermu(&amp;X)</source>
        <translation>Fermu(&amp;X)</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>RealAuxdio(&amp;R)</source>
        <translation>RealAŭdio(&amp;R)</translation>
    </message>
    <message>
        <source>Fokuso(&amp;F)</source>
        <translation>Fokuso(&amp;F)</translation>
    </message>
    <message>
        <source>Listu(&amp;L)</source>
        <translation>Listu(&amp;L)</translation>
    </message>
    <message>
        <source>TTT(&amp;T)</source>
        <translation>TTT(&amp;T)</translation>
    </message>
    <message>
        <source>MP3(&amp;M)</source>
        <translation>MP3(&amp;M)</translation>
    </message>
    <message>
        <source>Agordoj(&amp;A)</source>
        <translation>Agordoj(&amp;A)</translation>
    </message>
    <message>
        <source>Unikodaj literoj(&amp;U)</source>
        <translation>Unikodaj literoj(&amp;U)</translation>
    </message>
    <message>
        <source>Podkastaj fluoj(&amp;S)...</source>
        <translation>Podkastaj fluoj(&amp;S)...</translation>
    </message>
</context>
<context>
    <name>dates</name>
    <message>
        <source>Di</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Lu</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Ma</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Jx</source>
        <translation>Ĵ</translation>
    </message>
    <message>
        <source>Ve</source>
        <translation>Ve</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>downloads</name>
    <message>
        <source>ダウンロード中</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source> konservanta．．．</source>
        <translation> konservanta．．．</translation>
    </message>
    <message>
        <source>La elsendo havas </source>
        <translation>La elsendo havas </translation>
    </message>
    <message>
        <source> bajtojn anstataux la anoncitaj </source>
        <translation> bajtojn anstataŭ la anoncitaj </translation>
    </message>
    <message>
        <source>La elsendo jam elsxutigxas: </source>
        <translation>La elsendo jam elŝutiĝas: </translation>
    </message>
    <message>
        <source>elsxutanta...</source>
        <translation>elŝutanta...</translation>
    </message>
    <message>
        <source>Ne elsxutas &quot;</source>
        <translation>Ne elŝutas &quot;</translation>
    </message>
    <message>
        <source>&quot;: nur adresoj http kaj https elsxutigxas.</source>
        <translation>&quot;: nur adresoj http kaj https elŝutiĝas.</translation>
    </message>
    <message>
        <source>Ne povas skribi </source>
        <translation>Ne povas skribi </translation>
    </message>
    <message>
        <source>Ne povas konservi </source>
        <translation>Ne povas konservi </translation>
    </message>
    <message>
        <source>eraro </source>
        <translation>eraro </translation>
    </message>
    <message>
        <source>Ne malfermas &quot;</source>
        <translation>Ne malfermas &quot;</translation>
    </message>
    <message>
        <source>&quot;: elsendo havas adreson http, https, mms, mmsh aux rtsp.</source>
        <translation>&quot;: elsendo havas adreson http, https, mms, mmsh aŭ rtsp.</translation>
    </message>
    <message>
        <source>Ne suficxas loko en </source>
        <translation>Ne sufiĉas loko en </translation>
    </message>
    <message>
        <source>: la elsendo havas </source>
        <translation>: la elsendo havas </translation>
    </message>
    <message>
        <source> bajtojn, libera estas nur </source>
        <translation> bajtojn, libera estas nur </translation>
    </message>
    <message>
        <source> bajtoj</source>
        <translation> bajtoj</translation>
    </message>
    <message>
        <source>Ne elsxutas </source>
        <translation>Ne elŝutas </translation>
    </message>
    <message>
        <source>: la elsendo estas pli granda ol </source>
        <translation>: la elsendo estas pli granda ol </translation>
    </message>
</context>
<context>
    <name>file_manager</name>
    <message>
        <source>Free space </source>
        <translation>Free space </translation>
    </message>
    <message>
        <source>MB.<byte value="xd"/>
 ne povas sxansxi </source>
        <translation>MB.<byte value="xd"/>
 ne povas ŝanŝi </translation>
    </message>
    <message>
        <source>sama dosierujo </source>
        <translation>sama dosierujo </translation>
    </message>
    <message>
        <source>ne povas sxangxi: la nomo de la dosierujo enhavas linisalton</source>
        <translation>ne povas ŝanĝi: la nomo de la dosierujo enhavas linisalton</translation>
    </message>
    <message>
        <source>Cxu vi volas sxangxi dosierujon al </source>
        <translation>Ĉu vi volas ŝanĝi dosierujon al </translation>
    </message>
    <message>
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Cxu vi volas forvisxi dosieron </source>
        <translation>Ĉu vi volas forviŝi dosieron </translation>
    </message>
    <message>
        <source>ne povas forvisxi</source>
        <translation>ne povas forviŝi</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>plenumanta</source>
        <translation>plenumanta</translation>
    </message>
</context>
<context>
    <name>station_pages</name>
    <message>
        <source>Cxina Radio Internacia</source>
        <translation>Ĉina Radio Internacia</translation>
    </message>
    <message>
        <source>Pola Retradio</source>
        <translation>Pola Retradio</translation>
    </message>
    <message>
        <source>Pola Radio</source>
        <translation>Pola Radio</translation>
    </message>
    <message>
        <source>Radio 3ZZZ (arkivo)</source>
        <translation>Radio 3ZZZ (arkivo)</translation>
    </message>
    <message>
        <source>Radio 3ZZZ </source>
        <translation>Radio 3ZZZ </translation>
    </message>
    <message>
        <source>Radio Boa Nova</source>
        <translation>Radio Boa Nova</translation>
    </message>
    <message>
        <source>Radio Vatikana Arkivo</source>
        <translation>Radio Vatikana Arkivo</translation>
    </message>
    <message>
        <source>Radio Vatikana</source>
        <translation>Radio Vatikana</translation>
    </message>
    <message>
        <source>Radio Havano Kubo (podkasto)</source>
        <translation>Radio Havano Kubo (podkasto)</translation>
    </message>
    <message>
        <source>Radio Havano Kubo</source>
        <translation>Radio Havano Kubo</translation>
    </message>
    <message>
        <source>Radio Aktiva</source>
        <translation>Radio Aktiva</translation>
    </message>
    <message>
        <source>RadioVerda</source>
        <translation>RadioVerda</translation>
    </message>
    <message>
        <source>Varsovia Vento </source>
        <translation>Varsovia Vento </translation>
    </message>
    <message>
        <source>Radio Esperanto</source>
        <translation>Radio Esperanto</translation>
    </message>
    <message>
        <source>Esperanta Retradio</source>
        <translation>Esperanta Retradio</translation>
    </message>
    <message>
        <source>Gvido de Radio en Esperanto</source>
        <translation>Gvido de Radio en Esperanto</translation>
    </message>
    <message>
        <source>ZelVARIN</source>
        <translation>ZelVARIN</translation>
    </message>
    <message>
        <source>Radio 3ZZZ</source>
        <translation>Radio 3ZZZ</translation>
    </message>
    <message>
        <source>Vatikana(Me,Jxa)</source>
        <translation>Vatikana(Me,Ĵa)</translation>
    </message>
    <message>
        <source>Vatikana(Di)</source>
        <translation>Vatikana(Di)</translation>
    </message>
    <message>
        <source>CxRI </source>
        <translation>ĈRI </translation>
    </message>
</context>
<context>
    <name>stations</name>
    <message>
        <source>China Radio International</source>
        <translation>China Radio International</translation>
    </message>
    <message>
        <source>&amp;China Radio Int. </source>
        <translation>&amp;China Radio Int. </translation>
    </message>
    <message>
        <source>Polish Radio</source>
        <translation>Polish Radio</translation>
    </message>
    <message>
        <source>&amp;Pola Retradio</source>
        <translation>&amp;Pola Retradio</translation>
    </message>
    <message>
        <source>Radio 3ZZZ</source>
        <translation>Radio 3ZZZ</translation>
    </message>
    <message>
        <source>Radio 3&amp;ZZZ</source>
        <translation>Radio 3&amp;ZZZ</translation>
    </message>
    <message>
        <source>Radio Boa Nova</source>
        <translation>Radio Boa Nova</translation>
    </message>
    <message>
        <source>Radio &amp;Boa Nova</source>
        <translation>Radio &amp;Boa Nova</translation>
    </message>
    <message>
        <source>Radio Vatikana</source>
        <translation>Radio Vatikana</translation>
    </message>
    <message>
        <source>Radio &amp;Vatikana</source>
        <translation>Radio &amp;Vatikana</translation>
    </message>
    <message>
        <source>Radio Habana Cuba</source>
        <translation>Radio Habana Cuba</translation>
    </message>
    <message>
        <source>R.H. &amp;Kubo</source>
        <translation>R.H. &amp;Kubo</translation>
    </message>
    <message>
        <source>Esperanta Retradio</source>
        <translation>Esperanta Retradio</translation>
    </message>
    <message>
        <source>Esp. Retradio</source>
        <translation>Esp. Retradio</translation>
    </message>
    <message>
        <source>Radio Verda</source>
        <translation>Radio Verda</translation>
    </message>
    <message>
        <source>Varsovia Vento</source>
        <translation>Varsovia Vento</translation>
    </message>
    <message>
        <source>Radio Esperanto</source>
        <translation>Radio Esperanto</translation>
    </message>
    <message>
        <source>Radio &amp;Esperanto</source>
        <translation>Radio &amp;Esperanto</translation>
    </message>
    <message>
        <source>Radio Aktiva</source>
        <translation>Radio Aktiva</translation>
    </message>
    <message>
        <source>Vocxoj el Japanio</source>
        <translation>Voĉoj el Japanio</translation>
    </message>
    <message>
        <source>Vocxoj el &amp;Japanio</source>
        <translation>Voĉoj el &amp;Japanio</translation>
    </message>
    <message>
        <source>Radio Cxerizo</source>
        <translation>Radio Ĉerizo</translation>
    </message>
</context>
</TS>
