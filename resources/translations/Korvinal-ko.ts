<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>최신 버전의 %1이(가) 설치되어 있습니다.</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>새 버전 사용 가능</translation>
    </message>
</context>
<context>
    <name>AboutScreenDialog</name>
    <message>
        <source>KX server: </source>
        <translation>KX 서버: </translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>모든 권리 보유.</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Choose default printer</source>
        <translation>기본 프린터 선택</translation>
    </message>
</context>
<context>
    <name>ApproveRemoteConnectionDialog</name>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>거부</translation>
    </message>
</context>
<context>
    <name>AssistantWindow</name>
    <message>
        <source>You are about to log out</source>
        <translation>로그아웃하려고 합니다</translation>
    </message>
    <message>
        <source>You are about to log out, it will terminate all active sessions. Are you sure you want to log out?</source>
        <translation>로그아웃하면 모든 활성 세션이 종료됩니다. 로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>새 버전 %1 사용 가능</translation>
    </message>
    <message>
        <source>is still runnning</source>
        <translation>계속 실행 중입니다</translation>
    </message>
</context>
<context>
    <name>ButtonMenu</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>로그아웃(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
</context>
<context>
    <name>CmbController</name>
    <message>
        <source>Alias name cannot be empty, either cancel or choose a valid name</source>
        <translation>별칭은 비워 둘 수 없습니다. 취소하거나 올바른 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Alias name already exists</source>
        <translation>이미 있는 별칭입니다</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Favorites limit exceeded</source>
        <translation>즐겨찾기 개수 제한 초과</translation>
    </message>
    <message>
        <source>You are trying to save a new favorite directory. As only %1 directories can be kept, the directory &quot;%2&quot; will be removed from the favorites. Do you want to proceed?</source>
        <translation>새 즐겨찾기 폴더를 저장하려고 합니다. 폴더는 %1개까지만 저장할 수 있으므로 &apos;%2&apos; 폴더가 즐겨찾기에서 제거됩니다. 계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CommonSwitch</name>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
</context>
<context>
    <name>CompanyTree</name>
    <message>
        <source>Selected group became unavailable. All devices are displayed</source>
        <translation>선택한 그룹을 더 이상 사용할 수 없습니다. 모든 장치를 표시합니다</translation>
    </message>
    <message>
        <source>Selected customer became unavailable. All devices are displayed</source>
        <translation>선택한 고객을 더 이상 사용할 수 없습니다. 모든 장치를 표시합니다</translation>
    </message>
    <message>
        <source>Search by Customer or Group</source>
        <translation>고객 또는 그룹 검색</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>모든 장치</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>로드 중...</translation>
    </message>
    <message>
        <source>Try Again load DATA</source>
        <translation>다시 로드</translation>
    </message>
</context>
<context>
    <name>CompanyTreeDataProvider</name>
    <message>
        <source>Sorry, your password has expired. Please change it or contact your account administrator.</source>
        <translation>비밀번호가 만료되었습니다. 비밀번호를 변경하거나 계정 관리자에게 문의하세요.</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>이 작업을 수행하려면 인증이 필요합니다.</translation>
    </message>
    <message>
        <source>Server return wrong bad data</source>
        <translation>서버에서 잘못된 데이터를 반환했습니다</translation>
    </message>
    <message>
        <source>Server return empty data</source>
        <translation>서버에서 빈 데이터를 반환했습니다</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>연결 없음</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>액세스가 거부되었습니다</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>서버에서 오류를 반환했습니다(코드 %1)</translation>
    </message>
</context>
<context>
    <name>ConfirmDlg</name>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>모두 건너뛰기</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>둘 다 유지</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>경로:</translation>
    </message>
    <message>
        <source>Close after transfers completed</source>
        <translation>전송 완료 후 닫기</translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>선택 기억</translation>
    </message>
</context>
<context>
    <name>ConnectionJob</name>
    <message>
        <source>The customer doesn&apos;t have the specified device.</source>
        <translation>이 고객에게 지정한 장치가 없습니다.</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>장치가 오프라인 상태입니다.</translation>
    </message>
    <message>
        <source>The portal did not give the connection data.</source>
        <translation>포털에서 연결 데이터를 제공하지 않았습니다.</translation>
    </message>
    <message>
        <source>File transfer is not allowed on this device.</source>
        <translation>이 장치에서는 파일 전송이 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>The connection was declined on the device.</source>
        <translation>장치에서 연결을 거부했습니다.</translation>
    </message>
    <message>
        <source>The connection was not approved in time.</source>
        <translation>연결이 제시간에 승인되지 않았습니다.</translation>
    </message>
    <message>
        <source>The device is busy with another session.</source>
        <translation>장치가 다른 세션에서 사용 중입니다.</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>장치가 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>The viewer could not be started.</source>
        <translation>뷰어를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The device does not support remote control.</source>
        <translation>이 장치는 원격 제어를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The device is out of your scope.</source>
        <translation>이 장치는 관리 범위 밖에 있습니다.</translation>
    </message>
    <message>
        <source>Remote control is forbidden by the device&apos;s access settings.</source>
        <translation>장치의 액세스 설정에 따라 원격 제어가 금지되어 있습니다.</translation>
    </message>
    <message>
        <source>Remote control is disabled by the server.</source>
        <translation>서버에서 원격 제어를 비활성화했습니다.</translation>
    </message>
    <message>
        <source>The session ended before it started.</source>
        <translation>세션이 시작되기 전에 종료되었습니다.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not support this. It may need an update.</source>
        <translation>장치의 에이전트가 이 기능을 지원하지 않습니다. 업데이트가 필요할 수 있습니다.</translation>
    </message>
    <message>
        <source>The connection to the device was lost.</source>
        <translation>장치와의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>The device could not be reached through the server.</source>
        <translation>서버를 통해 장치에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The session reached the longest time the device allows.</source>
        <translation>세션이 장치에서 허용하는 최대 시간에 도달했습니다.</translation>
    </message>
    <message>
        <source>The device&apos;s agent is not set up for this. Check its configuration.</source>
        <translation>장치의 에이전트가 이 작업에 맞게 설정되어 있지 않습니다. 구성을 확인하세요.</translation>
    </message>
    <message>
        <source>An unexpected error occurred on the device.</source>
        <translation>장치에서 예기치 않은 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The session was ended on the device.</source>
        <translation>장치에서 세션이 종료되었습니다.</translation>
    </message>
    <message>
        <source>The session expired due to inactivity.</source>
        <translation>일정 시간 동안 활동이 없어 세션이 만료되었습니다.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not offer this tool. It may need an update.</source>
        <translation>장치의 에이전트가 이 도구를 제공하지 않습니다. 업데이트가 필요할 수 있습니다.</translation>
    </message>
    <message>
        <source>The device&apos;s agent could not verify this session.</source>
        <translation>장치의 에이전트가 이 세션을 확인하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DeviceCollection</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>일부 장치를 로드하지 못했습니다</translation>
    </message>
    <message>
        <source>Connection problems on load device list</source>
        <translation>장치 목록을 로드하는 중 연결 문제가 발생했습니다</translation>
    </message>
    <message>
        <source>Load device list error: wrong response data</source>
        <translation>장치 목록 로드 오류: 응답 데이터가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Load device list error: empty response data</source>
        <translation>장치 목록 로드 오류: 응답 데이터가 비어 있습니다</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>Load device list permission denied</source>
        <translation>장치 목록을 로드할 권한이 없습니다</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>서버에서 오류를 반환했습니다(코드 %1)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>로드 중...</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>장치 없음</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>장치 1대</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>장치 %n대</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection problems on get Group devices list</source>
        <translation>그룹의 장치 목록을 가져오는 중 연결 문제가 발생했습니다</translation>
    </message>
    <message>
        <source>Load device list error: permission denied</source>
        <translation>장치 목록 로드 오류: 권한이 없습니다</translation>
    </message>
    <message>
        <source>Load device list error: code %1</source>
        <translation>장치 목록 로드 오류: 코드 %1</translation>
    </message>
</context>
<context>
    <name>DeviceCollectionTest</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>일부 장치를 로드하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>DeviceInfoContext</name>
    <message>
        <source>No users</source>
        <translation>활성 사용자 없음</translation>
    </message>
</context>
<context>
    <name>DeviceInfoTabContent</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Last Update:</source>
        <translation>마지막 업데이트:</translation>
    </message>
    <message>
        <source>Performance Metrics</source>
        <translation>성능 지표</translation>
    </message>
    <message>
        <source>Device Summary</source>
        <translation>장치 요약</translation>
    </message>
    <message>
        <source>OS Summary</source>
        <translation>운영 체제 요약</translation>
    </message>
    <message>
        <source>Last %1 Connections History</source>
        <translation>최근 %1개 연결 기록</translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>Last Update:</source>
        <translation>마지막 업데이트:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>해당 없음</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>Search by name</source>
        <translation>장치 또는 사용자 검색</translation>
    </message>
</context>
<context>
    <name>DeviceSearchHidden</name>
    <message>
        <source>Device List</source>
        <translation>장치 목록</translation>
    </message>
    <message>
        <source>Enter Device Name</source>
        <translation>장치 이름 입력</translation>
    </message>
</context>
<context>
    <name>DeviceStatusFilter</name>
    <message>
        <source>All Devices</source>
        <translation>모든 장치</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
</context>
<context>
    <name>DevicesListDelegator</name>
    <message>
        <source>Remote Control</source>
        <translation>원격 제어</translation>
    </message>
    <message>
        <source>Remote File Transfer</source>
        <translation>원격 파일 전송</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>장치 세부 정보</translation>
    </message>
    <message>
        <source>Start File Transfer Session</source>
        <translation>파일 전송 세션 시작</translation>
    </message>
    <message>
        <source>Start Takeover Session</source>
        <translation>원격 제어 세션 시작</translation>
    </message>
    <message>
        <source>Takeover auto</source>
        <translation>원격 제어(자동)</translation>
    </message>
    <message>
        <source>QAD takeover by Qad proto</source>
        <translation>QAD 프로토콜을 통한 QAD 원격 제어</translation>
    </message>
    <message>
        <source>VNC takeover by Lumov proto</source>
        <translation>Lumov 프로토콜을 통한 VNC 원격 제어</translation>
    </message>
    <message>
        <source>QAD takeover by Remote proto</source>
        <translation>Remote 프로토콜을 통한 QAD 원격 제어</translation>
    </message>
    <message>
        <source>Remote file</source>
        <translation>원격 파일</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>No devices available</source>
        <translation>사용 가능한 장치가 없습니다</translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>검색 결과가 없습니다</translation>
    </message>
</context>
<context>
    <name>DisabledStyleItemDelegate</name>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>이름에는 다음 문자를 사용할 수 없습니다:</translation>
    </message>
</context>
<context>
    <name>DiskUsageList</name>
    <message>
        <source>Disk Usage</source>
        <translation>디스크 사용량</translation>
    </message>
</context>
<context>
    <name>FavoriteDlg</name>
    <message>
        <source>Alias Name</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>즐겨찾기 삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>로컬 경로</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>원격 경로</translation>
    </message>
    <message>
        <source>Add To Favorite</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>즐겨찾기 편집</translation>
    </message>
</context>
<context>
    <name>FileExplorerDataModel</name>
    <message>
        <source>File transfer cannot be performed because file size exceeds 50 MB</source>
        <translation>파일 크기가 50MB를 초과하여 전송할 수 없습니다</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>ColumnHeader</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnHeader</comment>
        <translation>크기</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ColumnHeader</comment>
        <translation>유형</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgEditNameFrame</name>
    <message>
        <source>Enter new name:</source>
        <translation>새 이름 입력:</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>이름에는 다음 문자를 사용할 수 없습니다:</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgPathFrame</name>
    <message>
        <source>From:</source>
        <translation>원본:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>대상:</translation>
    </message>
</context>
<context>
    <name>FileManagerController</name>
    <message>
        <source>Download not supported</source>
        <translation>다운로드가 지원되지 않습니다</translation>
    </message>
    <message>
        <source>Upload not supported</source>
        <translation>업로드가 지원되지 않습니다</translation>
    </message>
    <message>
        <source>Disconnected. Session has been interrupted due to the network error.</source>
        <translation>연결이 끊어졌습니다. 네트워크 오류로 세션이 중단되었습니다.</translation>
    </message>
    <message>
        <source>Disconnected. Endpoint user has terminated the session.</source>
        <translation>연결이 끊어졌습니다. 장치의 사용자가 세션을 종료했습니다.</translation>
    </message>
    <message>
        <source>Disconnected. Remote session expired due to inactivity timeout</source>
        <translation>연결이 끊어졌습니다. 일정 시간 동안 활동이 없어 원격 세션이 만료되었습니다</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
</context>
<context>
    <name>FilePanelController</name>
    <message>
        <source>The requested drive is not ready or disconnected.
Try refreshing the panel or choose another drive.</source>
        <translation>요청한 드라이브가 준비되지 않았거나 연결이 끊어졌습니다.
패널을 새로 고치거나 다른 드라이브를 선택하세요.</translation>
    </message>
    <message>
        <source>The path cannot be found or doesn&apos;t lead to a directory.
Make sure the location is correct and try again.</source>
        <translation>경로를 찾을 수 없거나 폴더가 아닙니다.
위치가 올바른지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No data available to display.
Try refreshing the panel or choose another drive.</source>
        <translation>표시할 데이터가 없습니다.
패널을 새로 고치거나 다른 드라이브를 선택하세요.</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 | 1 Selected</source>
        <translation>%1 | 1개 선택됨</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %n Selected</source>
        <translation>
            <numerusform>%1 | %n개 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>항목 삭제</translation>
    </message>
    <message>
        <source>Requested operation can&apos;t be performed, as this item doesn&apos;t exist.</source>
        <translation>이 항목이 없으므로 요청한 작업을 수행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not deleted.</source>
        <translation>작업이 실패했습니다. 항목이 삭제되지 않았습니다.</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>항목 이름 바꾸기</translation>
    </message>
    <message>
        <source>File or folder with this name already exists in destination path.</source>
        <translation>대상 경로에 같은 이름의 파일 또는 폴더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not renamed.</source>
        <translation>작업이 실패했습니다. 항목의 이름이 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>폴더 만들기</translation>
    </message>
    <message>
        <source>Operation failed. Folder was not created.</source>
        <translation>작업이 실패했습니다. 폴더가 만들어지지 않았습니다.</translation>
    </message>
    <message>
        <source>Please select a file or directory.</source>
        <translation>파일 또는 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>이 항목을 삭제하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Item(s)</source>
        <translation>
            <numerusform>항목 %n개 삭제</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n Item(s) from:</source>
        <translation>
            <numerusform>다음 위치에서 항목 %n개를 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
You cannot overwrite file with a folder, and vice versa.</source>
        <translation>대상 경로에 같은 이름의 파일 또는 폴더가 이미 있습니다.
파일을 폴더로, 폴더를 파일로 덮어쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
Do you want to overwrite?</source>
        <translation>대상 경로에 같은 이름의 파일 또는 폴더가 이미 있습니다.
덮어쓰시겠습니까?</translation>
    </message>
</context>
<context>
    <name>FilesManagerPanel</name>
    <message>
        <source>Terminate Session</source>
        <translation>세션 종료</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈 폴더</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Refresh the list</source>
        <translation>목록 새로 고침</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>폴더 만들기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>세션 재개</translation>
    </message>
    <message>
        <source>Suspend Session</source>
        <translation>세션 일시 중단</translation>
    </message>
    <message>
        <source>Resume current session</source>
        <translation>현재 세션 재개</translation>
    </message>
    <message>
        <source>Suspend current session</source>
        <translation>현재 세션 일시 중단</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>폴더 만들기</translation>
    </message>
    <message>
        <source>Enter Folder Name</source>
        <translation>폴더 이름 입력</translation>
    </message>
    <message>
        <source>Please input new folder&apos;s name.</source>
        <translation>새 폴더의 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>%1의 새 이름</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>이름 입력</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>항목 이름 바꾸기</translation>
    </message>
    <message>
        <source>Please input new item name.</source>
        <translation>항목의 새 이름을 입력하세요.</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;키보드가 올바르게 작동하려면 &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&apos;보안 및 개인 정보 보호&apos;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; 패널에서 이 애플리케이션의 &apos;입력 모니터링&apos; 옵션을 켜세요. 이 설정은 애플리케이션을 다시 시작한 후에 적용됩니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HeaderLogo</name>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
</context>
<context>
    <name>HuxDlgCloseStateMachine</name>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>세션 닫기</translation>
    </message>
    <message>
        <source>Are you sure you want to close this File Transfer session? All file transfers will be aborted.</source>
        <translation>이 파일 전송 세션을 닫으시겠습니까? 모든 파일 전송이 중단됩니다.</translation>
    </message>
    <message>
        <source>Window will be closed after on going transfers are completed</source>
        <translation>진행 중인 전송이 완료되면 창이 닫힙니다</translation>
    </message>
    <message>
        <source>There are failed and paused transfers</source>
        <translation>실패한 전송과 일시 중지된 전송이 있습니다</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>일시 중지된 전송이 %1개, 실패한 전송이 %2개 있습니다. 파일 전송 세션을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>There are failed transfers</source>
        <translation>실패한 전송이 있습니다</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>실패한 전송이 %1개 있습니다. 파일 전송 세션을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>There are paused transfers</source>
        <translation>일시 중지된 전송이 있습니다</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>일시 중지된 전송이 %1개 있습니다. 파일 전송 세션을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>파일 전송 세션을 종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>HuxFileManagerDlg</name>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>Local Device</source>
        <translation>로컬 장치</translation>
    </message>
    <message>
        <source>Remote Device</source>
        <translation>원격 장치</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>언어 설정</translation>
    </message>
    <message>
        <source>The language will change after you restart the application</source>
        <translation>애플리케이션을 다시 시작하면 언어가 변경됩니다</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>언어가 변경됩니다. 애플리케이션을 다시 시작해야 합니다</translation>
    </message>
</context>
<context>
    <name>LocalizedStrings</name>
    <message>
        <source>N/A</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>한국어</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Vesk portal</source>
        <translation>Vesk 포털</translation>
    </message>
    <message>
        <source>Q8 suite</source>
        <translation>Q8 제품군</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>On-premise</source>
        <translation>온프레미스</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.portal.example</source>
        <translation>포털 도메인(예: company.portal.example)</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.%1</source>
        <translation>포털 도메인(예: company.%1)</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>로그인 상태 유지</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>설정을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>MultipleEraseController</name>
    <message>
        <source>Session disconnected, deletion aborted</source>
        <translation>세션 연결이 끊어져 삭제가 중단되었습니다</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>삭제하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>MultipleItemsDeletionDlg</name>
    <message>
        <source>Deleting</source>
        <translation>삭제 중</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy Settings</source>
        <translation>프록시 설정</translation>
    </message>
    <message>
        <source>Important Note: </source>
        <translation>중요: </translation>
    </message>
    <message>
        <source>Some Remote Control functionalities may not be available if proxy is used.</source>
        <translation>프록시를 사용하면 일부 원격 제어 기능을 사용하지 못할 수 있습니다.</translation>
    </message>
    <message>
        <source>Do Not Use Proxy</source>
        <translation>프록시 사용 안 함</translation>
    </message>
    <message>
        <source>Use System Proxy Settings</source>
        <translation>시스템 프록시 설정 사용</translation>
    </message>
    <message>
        <source>Use Local Proxy Settings</source>
        <translation>사용자 지정 프록시 설정 사용</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>호스트:</translation>
    </message>
    <message>
        <source>Wrong host address</source>
        <translation>호스트 주소가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>포트가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>사용자:</translation>
    </message>
    <message>
        <source>User name is incorrect</source>
        <translation>사용자 이름이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>비밀번호가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Establish direct connection if proxy fails</source>
        <translation>프록시 연결에 실패하면 직접 연결</translation>
    </message>
    <message>
        <source>All active sessions will be terminated when proxy configurations are changed</source>
        <translation>프록시 설정을 변경하면 모든 활성 세션이 종료됩니다</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>Network protocol error</source>
        <translation>네트워크 프로토콜 오류</translation>
    </message>
    <message>
        <source>Operation failed due to timeout</source>
        <translation>시간 초과로 작업이 실패했습니다</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>요청한 작업이 취소되었습니다</translation>
    </message>
    <message>
        <source>File with such name already exists at destination</source>
        <translation>대상 위치에 같은 이름의 파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>Item doesn&apos;t exist</source>
        <translation>항목이 없습니다</translation>
    </message>
    <message>
        <source>Item is in use or permissions are limited</source>
        <translation>항목이 사용 중이거나 권한이 부족합니다</translation>
    </message>
    <message>
        <source>File or folder is busy</source>
        <translation>파일 또는 폴더가 사용 중입니다</translation>
    </message>
    <message>
        <source>The path is too long. You can either shorten the names inside the path or try a different location</source>
        <translation>경로가 너무 깁니다. 경로에 포함된 이름을 줄이거나 다른 위치를 사용해 보세요</translation>
    </message>
    <message>
        <source>There is no free space on disk</source>
        <translation>디스크에 여유 공간이 없습니다</translation>
    </message>
    <message>
        <source>File could not be modified. Permissions are limited</source>
        <translation>파일을 수정할 수 없습니다. 권한이 부족합니다</translation>
    </message>
    <message>
        <source>Disk operation failure or permissions are limited</source>
        <translation>디스크 작업이 실패했거나 권한이 부족합니다</translation>
    </message>
    <message>
        <source>File size exceeds 50 MB</source>
        <translation>파일 크기가 50MB를 초과합니다</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>무결성 오류</translation>
    </message>
    <message>
        <source>The requested drive is disconnected or not ready</source>
        <translation>요청한 드라이브의 연결이 끊어졌거나 준비되지 않았습니다</translation>
    </message>
    <message>
        <source>Operation failed. Invalid object name or path</source>
        <translation>작업이 실패했습니다. 개체 이름 또는 경로가 잘못되었습니다</translation>
    </message>
    <message>
        <source>The path is invalid or doesn’t lead to a directory</source>
        <translation>경로가 잘못되었거나 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>The directory is not empty</source>
        <translation>폴더가 비어 있지 않습니다</translation>
    </message>
    <message>
        <source>Requested operation has failed due to system error</source>
        <translation>시스템 오류로 인해 요청한 작업이 실패했습니다</translation>
    </message>
    <message>
        <source>The device is no longer reachable</source>
        <translation>장치에 더 이상 연결할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>QueuedTabModel</name>
    <message>
        <source>Pending</source>
        <translation>보류 중</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>일시 중지하는 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>재개하는 중</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>충돌</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>마무리하는 중</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>요청한 작업이 취소되었습니다</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>계산 중...</translation>
    </message>
    <message>
        <source>On device</source>
        <translation>장치에서 수신 중</translation>
    </message>
    <message>
        <source>Sent from this computer; the device is still receiving the file</source>
        <translation>이 컴퓨터에서 보냈으며 장치에서 아직 파일을 받고 있습니다</translation>
    </message>
</context>
<context>
    <name>RemoteConnectionDialog</name>
    <message>
        <source>Remote Access Session</source>
        <translation>원격 액세스 세션</translation>
    </message>
    <message>
        <source>Remote Tool Session</source>
        <translation>원격 도구 세션</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>세션 종료</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>파일 업로드됨</translation>
    </message>
    <message>
        <source>Process killed</source>
        <translation>프로세스 종료됨</translation>
    </message>
    <message>
        <source>Service started</source>
        <translation>서비스 시작됨</translation>
    </message>
    <message>
        <source>Service stopped</source>
        <translation>서비스 중지됨</translation>
    </message>
</context>
<context>
    <name>RenameRequestDlg</name>
    <message>
        <source>Input name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>이름에는 다음 문자를 사용할 수 없습니다:</translation>
    </message>
</context>
<context>
    <name>SessionStatusPanel</name>
    <message>
        <source>Initializing...</source>
        <translation>초기화 중...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>재개하는 중...</translation>
    </message>
    <message>
        <source>Suspending...</source>
        <translation>일시 중단하는 중...</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>일시 중단됨</translation>
    </message>
    <message>
        <source>Approving...</source>
        <translation>승인 대기 중...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Session Status:</source>
        <translation>세션 상태:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>언어가 변경됩니다. 애플리케이션을 다시 시작해야 합니다</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Save Settings</source>
        <translation>설정 저장</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided. Please update %1 or contact your administrator.</source>
        <translation>현재 버전의 %1에서는 제공된 원격 제어 링크의 형식을 지원하지 않습니다. %1을(를) 업데이트하거나 관리자에게 문의하세요.</translation>
    </message>
    <message>
        <source>You are about to exit the application</source>
        <translation>애플리케이션을 종료하려고 합니다</translation>
    </message>
    <message>
        <source>You are about to exit the application, it will terminate all active sessions. Are you sure you want to exit Remote Control application</source>
        <translation>애플리케이션을 종료하면 모든 활성 세션이 종료됩니다. 애플리케이션을 종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Initializing File Transfer...</source>
        <translation>파일 전송을 초기화하는 중...</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>승인을 기다리는 중...</translation>
    </message>
    <message>
        <source>Suspending File Transfer session...</source>
        <translation>파일 전송 세션을 일시 중단하는 중...</translation>
    </message>
    <message>
        <source>File Transfer session is suspended</source>
        <translation>파일 전송 세션이 일시 중단되었습니다</translation>
    </message>
    <message>
        <source>Resuming File Transfer session...</source>
        <translation>파일 전송 세션을 재개하는 중...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>로그아웃(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>디버그 로그 표시</translation>
    </message>
</context>
<context>
    <name>TransferManagerController</name>
    <message>
        <source>Already exists on local device</source>
        <translation>로컬 장치에 이미 있습니다</translation>
    </message>
    <message>
        <source>Already exists on remote device</source>
        <translation>원격 장치에 이미 있습니다</translation>
    </message>
    <message>
        <source>Transfer failed on local device</source>
        <translation>로컬 장치에서 전송하지 못했습니다</translation>
    </message>
    <message>
        <source>Transfer failed on remote device</source>
        <translation>원격 장치에서 전송하지 못했습니다</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
</context>
<context>
    <name>TransferManagerPanel</name>
    <message>
        <source>Clear completed, cancelled or failed entries</source>
        <translation>완료, 취소 또는 실패한 전송 지우기</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>Stop Transfer</source>
        <translation>전송 중지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Start Transfer</source>
        <translation>전송 시작</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Pause Transfer</source>
        <translation>전송 일시 중지</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Queued entries</source>
        <translation>대기 중인 전송</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Successful entries</source>
        <translation>성공한 전송</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Failed entries</source>
        <translation>실패한 전송</translation>
    </message>
    <message>
        <source>Collapse pane</source>
        <translation>창 축소</translation>
    </message>
    <message>
        <source>This action can&apos;t be performed</source>
        <translation>이 작업을 수행할 수 없습니다</translation>
    </message>
    <message>
        <source>No files in queue</source>
        <translation>대기열에 파일이 없습니다</translation>
    </message>
    <message>
        <source>Expand pane</source>
        <translation>창 확장</translation>
    </message>
    <message>
        <source>Search Transfers</source>
        <translation>전송 검색</translation>
    </message>
    <message>
        <source>Close Search</source>
        <translation>검색 닫기</translation>
    </message>
</context>
<context>
    <name>TransferSearchPanel</name>
    <message>
        <source>Filter Criteria</source>
        <translation>필터 조건</translation>
    </message>
</context>
<context>
    <name>TrayHandler</name>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>TreeSearch</name>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>Can&apos;t load the account&apos;s configuration: %1</source>
        <translation>계정 구성을 로드할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in</source>
        <translation>로그인한 사용자가 없습니다</translation>
    </message>
    <message>
        <source>The sign-in was ended. Please sign in again.</source>
        <translation>로그인이 종료되었습니다. 다시 로그인하세요.</translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Set up two-factor authentication</source>
        <translation>2단계 인증 설정</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>인증 코드</translation>
    </message>
    <message>
        <source>The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.</source>
        <translation>%1 계정은 인증 코드로 로그인해야 하지만 인증 코드가 아직 설정되지 않았습니다. 포털에서 설정한 후 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Enter the verification code of %1 from your authenticator app.</source>
        <translation>인증 앱에 표시된 %1의 인증 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>새 버전 %1 사용 가능</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Your permissions have been changed by the administrator or the session has expired</source>
        <translation>관리자가 권한을 변경했거나 세션이 만료되었습니다</translation>
    </message>
    <message>
        <source>Your account has been deleted by the administrator</source>
        <translation>관리자가 계정을 삭제했습니다</translation>
    </message>
    <message>
        <source>Error! Please enter the correct domain, login and password.</source>
        <translation>오류: 올바른 도메인, 사용자 이름 및 비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>The server sent an empty answer. Please try again later.</source>
        <translation>서버에서 빈 응답을 보냈습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No connection to the server. Please check the domain and your network or proxy settings.</source>
        <translation>서버에 연결할 수 없습니다. 도메인과 네트워크 또는 프록시 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>The server failed. Please try again later.</source>
        <translation>서버에 오류가 발생했습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Not authorized. Please check your login and password.</source>
        <translation>인증되지 않았습니다. 사용자 이름과 비밀번호를 확인하세요.</translation>
    </message>
    <message>
        <source>Access denied for this account.</source>
        <translation>이 계정의 액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>The server returned an error.</source>
        <translation>서버에서 오류를 반환했습니다.</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>인증 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>Your account needs two-factor authentication. Set it up on the portal, then sign in again.</source>
        <translation>계정에 2단계 인증이 필요합니다. 포털에서 설정한 후 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait a moment before you enter the code again.</source>
        <translation>시도 횟수가 너무 많습니다. 잠시 기다린 후 코드를 다시 입력하세요.</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please sign in again.</source>
        <translation>잘못된 코드를 너무 많이 입력했습니다. 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>The verification code is wrong. Please try again.</source>
        <translation>인증 코드가 올바르지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The verification code could not be checked. Please try again.</source>
        <translation>인증 코드를 확인할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Domain is incorrect</source>
        <translation>도메인이 잘못되었습니다</translation>
    </message>
    <message>
        <source>The server offers no sign-in at this address. Please check the domain.</source>
        <translation>이 주소의 서버에서는 로그인할 수 없습니다. 도메인을 확인하세요.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it on the portal.</source>
        <translation>비밀번호가 만료되었습니다. 포털에서 변경하세요.</translation>
    </message>
    <message>
        <source>Login error: server returned error with code %1</source>
        <translation>로그인 오류: 서버에서 오류를 반환했습니다(코드 %1)</translation>
    </message>
    <message>
        <source>Something wrong on login data</source>
        <translation>로그인 정보에 문제가 있습니다</translation>
    </message>
    <message>
        <source>Can&apos;t connect to %1</source>
        <translation>%1에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Autologin error: </source>
        <translation>자동 로그인 오류: </translation>
    </message>
</context>
<context>
    <name>app::strings</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%2 중 %1 사용</translation>
    </message>
    <message>
        <source>pHz</source>
        <translation>pHz</translation>
    </message>
    <message>
        <source>nHz</source>
        <translation>nHz</translation>
    </message>
    <message>
        <source>uHz</source>
        <translation>µHz</translation>
    </message>
    <message>
        <source>mHz</source>
        <translation>mHz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>GHz</source>
        <translation>GHz</translation>
    </message>
    <message>
        <source>THz</source>
        <translation>THz</translation>
    </message>
    <message>
        <source>PHz</source>
        <translation>PHz</translation>
    </message>
    <message>
        <source>Session has been terminated. The device either got unenrolled or its access settings were changed.</source>
        <translation>세션이 종료되었습니다. 장치의 등록이 해제되었거나 액세스 설정이 변경되었습니다.</translation>
    </message>
    <message>
        <source>Takeover failed to start.</source>
        <translation>원격 제어를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>File transfer failed to start.</source>
        <translation>파일 전송을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Device info failed to start.</source>
        <translation>장치 정보를 열지 못했습니다.</translation>
    </message>
    <message>
        <source>/s</source>
        <translation>/초</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>EB</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>kbit</source>
        <translation>kbit</translation>
    </message>
    <message>
        <source>Mbit</source>
        <translation>Mbit</translation>
    </message>
    <message>
        <source>Gbit</source>
        <translation>Gbit</translation>
    </message>
    <message>
        <source>Tbit</source>
        <translation>Tbit</translation>
    </message>
    <message>
        <source>Pbit</source>
        <translation>Pbit</translation>
    </message>
    <message>
        <source>Ebit</source>
        <translation>Ebit</translation>
    </message>
</context>
<context>
    <name>qml::QmlFile</name>
    <message>
        <source>Empty name</source>
        <translation>이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>Unsupported type &apos;%1&apos;</source>
        <translation>지원되지 않는 유형: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot convert &apos;%1&apos; to JSON document</source>
        <translation>&apos;%1&apos;을(를) JSON 문서로 변환할 수 없습니다</translation>
    </message>
    <message>
        <source>Empty data</source>
        <translation>데이터가 비어 있습니다</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for writing: %2</source>
        <translation>쓰기용으로 &apos;%1&apos; 파일을 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for reading: %2</source>
        <translation>읽기용으로 &apos;%1&apos; 파일을 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Invalid JSON file &apos;%1&apos;: &apos;%2&apos; at line %3 and column %4 (&quot;%5&quot;)</source>
        <translation>잘못된 JSON 파일 &apos;%1&apos;: %3행 %4열의 &apos;%2&apos;(&apos;%5&apos;)</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlConnectionsHistoryModel</name>
    <message>
        <source>Session Started</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Session Duration</source>
        <translation>세션 시간</translation>
    </message>
    <message>
        <source>Staff Member</source>
        <translation>담당자</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>진행 중</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceInfoTabManager</name>
    <message>
        <source>Device Details</source>
        <translation>장치 세부 정보</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceSummaryModel</name>
    <message>
        <source>Custom Device Name</source>
        <translation>사용자 지정 장치 이름</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Logged In User</source>
        <translation>로그인한 사용자</translation>
    </message>
    <message>
        <source>AD/LDAP</source>
        <translation>AD/LDAP</translation>
    </message>
    <message>
        <source>Domain/Workgroup</source>
        <translation>도메인/작업 그룹</translation>
    </message>
    <message>
        <source>Formfactor</source>
        <translation>폼 팩터</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Communication Client Version</source>
        <translation>통신 클라이언트 버전</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>프로세서</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>System Model</source>
        <translation>시스템 모델</translation>
    </message>
    <message>
        <source>System Manufacturer</source>
        <translation>시스템 제조업체</translation>
    </message>
    <message>
        <source>Ownership Type</source>
        <translation>소유 유형</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>마지막 연결</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>등록 일시</translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation>로컬 시간대</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>외부 IP 주소</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlOsSummaryModel</name>
    <message>
        <source>OS</source>
        <translation>운영 체제</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>운영 체제 이름</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>운영 체제 버전</translation>
    </message>
    <message>
        <source>Service Pack</source>
        <translation>서비스 팩</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>빌드 버전</translation>
    </message>
    <message>
        <source>Reboot Time</source>
        <translation>재부팅 시간</translation>
    </message>
    <message>
        <source>Reboot Reason</source>
        <translation>재부팅 이유</translation>
    </message>
</context>
</TS>
